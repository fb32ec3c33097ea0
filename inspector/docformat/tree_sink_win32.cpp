#include "dump_sinks.h"

#include "../../framework/tree_ctrl.h"

HTREEITEM AddTreeItem(CTreeCtrl* tree, HTREEITEM parent, LPCSTR text)
{
    return tree->InsertItem(text, 2, 2, parent, TVI_LAST);
}
