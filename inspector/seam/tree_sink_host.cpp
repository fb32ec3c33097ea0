#include "host_devices.h"
#include "../docformat/dump_sinks.h"

#include <cstdint>

// Items are numbered from 1 in insertion order, so NULL stays "no parent".
HTREEITEM AddTreeItem(CTreeCtrl* tree, HTREEITEM parent, LPCSTR text)
{
    int parentIndex = static_cast<int>(reinterpret_cast<intptr_t>(parent)) - 1;
    tree->items.push_back({parentIndex, text});
    return reinterpret_cast<HTREEITEM>(static_cast<intptr_t>(tree->items.size()));
}
