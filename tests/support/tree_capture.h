#pragma once
// A tree that the decoders write into and the test reads back: under Windows
// a hidden real tree view, natively the recorder of host_devices.h.
#include "inspector/docformat/hex_dump.h"

#include <memory>
#include <string>
#include <vector>

struct TreeItem
{
    int parent;  // index of the parent in items(), -1 for a root item
    std::string text;
    bool operator==(const TreeItem& other) const { return parent == other.parent && text == other.text; }
};

class TreeCapture
{
public:
    TreeCapture();
    ~TreeCapture();
    TreeCapture(const TreeCapture&) = delete;
    TreeCapture& operator=(const TreeCapture&) = delete;

    CTreeCtrl* tree() const;
    // Every item, each parent before its children, siblings in order.
    std::vector<TreeItem> items() const;
#ifdef _WIN32
    // The image and the selected image of each item, in the order of items().
    std::vector<std::pair<int, int>> images() const;
#endif

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
