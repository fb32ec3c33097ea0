/*
 * Records what is sent to a list box, tree view, printer or error box, so that a native test can
 * read it back. A handle is the address of a recorder the test owns, cast back on each call. Error
 * boxes have no handle, so they collect in one list until TakeHostBoxes empties it.
 */
#include "host_devices.h"
#include "output_seam.h"

#include <cstdint>
#include <utility>

namespace {
std::vector<HostBox> g_shownBoxes;

// The handle must be one made by AsListHandle from a list that still exists.
HostList& ListOf(HWND list) { return *reinterpret_cast<HostList*>(list); }
HostPrinter& PrinterOf(HDC dc) { return *reinterpret_cast<HostPrinter*>(dc); }
HostTree& TreeOf(HWND tree) { return *reinterpret_cast<HostTree*>(tree); }
}

int SeamListAddString(HWND list, LPCSTR text)
{
    HostList& target = ListOf(list);
    target.lines.emplace_back(text);
    // Keeps itemData as long as lines, so one index serves both.
    target.itemData.push_back(0);
    return static_cast<int>(target.lines.size()) - 1;
}

void SeamListSetItemData(HWND list, int index, DWORD itemData)
{
    HostList& target = ListOf(list);
    if (index >= 0 && static_cast<size_t>(index) < target.itemData.size())
        target.itemData[static_cast<size_t>(index)] = itemData;
}

// Items are numbered from 1 in insertion order, so NULL stays "no parent".
HTREEITEM SeamTreeInsertItem(HWND tree, HTREEITEM parent, LPCSTR text, int image)
{
    HostTree& target = TreeOf(tree);
    // NULL gives 0 - 1 = -1, a root item; handle 3 gives index 2.
    int parentIndex = static_cast<int>(reinterpret_cast<intptr_t>(parent)) - 1;
    target.items.push_back({parentIndex, text, image});
    return reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(target.items.size()));
}

int SeamPageHeight(HDC dc)
{
    return PrinterOf(dc).pageHeight;
}

void SeamNewPage(HDC dc)
{
    ++PrinterOf(dc).page;
}

void SeamTextOut(HDC dc, int x, int y, LPCSTR text)
{
    HostPrinter& printer = PrinterOf(dc);
    printer.texts.push_back({printer.page, x, y, text});
}

void SeamErrorBox(LPCSTR text)
{
    g_shownBoxes.push_back({"Error", text});
}

// The native build has no speaker to sound.
void SeamBeep() {}

std::vector<HostBox> TakeHostBoxes()
{
    return std::exchange(g_shownBoxes, {});
}
