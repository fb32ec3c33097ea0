#pragma once
// Native build only: what stands behind an HWND, an HDC and the error box
// when there is no Windows. Tests create these and pass them where the
// decoders expect a list box, a tree view or a printer context.
#include "platform/platform_types.h"

#include <string>
#include <vector>

struct HostList
{
    std::vector<std::string> lines;
    std::vector<DWORD> itemData;
};

struct HostPrintedText
{
    int page;
    int x;
    int y;
    std::string text;
};

struct HostPrinter
{
    int pageHeight = 1024;
    int page = 0;
    std::vector<HostPrintedText> texts;
};

struct HostTreeItem
{
    int parent;  // index of the parent item, -1 for a root item
    std::string text;
    int image;
};

struct HostTree
{
    std::vector<HostTreeItem> items;
};

struct HostBox
{
    std::string caption;
    std::string text;
};

inline HWND AsListHandle(HostList& list) { return reinterpret_cast<HWND>(&list); }
inline HWND AsTreeHandle(HostTree& tree) { return reinterpret_cast<HWND>(&tree); }
inline HDC AsPrinterHandle(HostPrinter& printer) { return reinterpret_cast<HDC>(&printer); }

// Every error box shown since the last TakeHostBoxes, in order.
std::vector<HostBox> TakeHostBoxes();
