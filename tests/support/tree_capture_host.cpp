#include "tree_capture.h"

#include "inspector/seam/host_devices.h"

struct TreeCapture::Impl
{
    CTreeCtrl tree;
};

TreeCapture::TreeCapture() : m_impl(new Impl) {}
TreeCapture::~TreeCapture() = default;

CTreeCtrl* TreeCapture::tree() const
{
    return &m_impl->tree;
}

// The recorder keeps insertion order, which is the tree's order as long as
// every item is inserted last under its parent, as the decoders do.
std::vector<TreeItem> TreeCapture::items() const
{
    std::vector<TreeItem> result;
    for (const HostTreeItem& item : m_impl->tree.items)
        result.push_back({item.parent, item.text});
    return result;
}
