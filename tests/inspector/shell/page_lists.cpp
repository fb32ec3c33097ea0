#include "page_lists.h"

#include <gtest/gtest.h>

Lines ListLines(const CListBox& list)
{
    Lines lines;
    for (int i = 0; i < list.GetCount(); ++i)
        lines.push_back(list.GetText(i));
    return lines;
}

std::vector<DWORD> ListItemData(const CListBox& list)
{
    std::vector<DWORD> data;
    for (int i = 0; i < list.GetCount(); ++i)
        data.push_back(list.GetItemData(i));
    return data;
}

namespace {
HTREEITEM NextItem(const CTreeCtrl& tree, HTREEITEM item, UINT relation)
{
    return reinterpret_cast<HTREEITEM>(tree.SendMessage(TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

void AddNodes(const CTreeCtrl& tree, HTREEITEM first, int parent, std::vector<TreeNode>& nodes)
{
    for (HTREEITEM item = first; item != nullptr; item = NextItem(tree, item, TVGN_NEXT)) {
        char text[512] = {};
        TVITEMA data = {};
        data.mask = TVIF_TEXT | TVIF_IMAGE;
        data.hItem = item;
        data.pszText = text;
        data.cchTextMax = sizeof text;
        tree.GetItem(&data);
        nodes.push_back({parent, text, data.iImage, item});
        AddNodes(tree, NextItem(tree, item, TVGN_CHILD), static_cast<int>(nodes.size()) - 1, nodes);
    }
}
}

std::vector<TreeNode> TreeNodes(const CTreeCtrl& tree)
{
    std::vector<TreeNode> nodes;
    AddNodes(tree, NextItem(tree, nullptr, TVGN_ROOT), -1, nodes);
    return nodes;
}

const TreeNode& NodeNamed(const std::vector<TreeNode>& nodes, const std::string& text)
{
    for (const TreeNode& node : nodes)
        if (node.text == text)
            return node;
    ADD_FAILURE() << "no tree item " << text;
    static const TreeNode none = {-1, "", -1, nullptr};
    return none;
}

void SendListNotification(const CListBox& list, UINT code)
{
    ::SendMessageA(list.GetParent(), WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), code),
                   reinterpret_cast<LPARAM>(list.m_hWnd));
}

void ClickLine(CListBox& list, int line)
{
    list.SetCurSel(line);
    SendListNotification(list, LBN_SELCHANGE);
}

void DoubleClickLine(CListBox& list, int line)
{
    list.SetCurSel(line);
    SendListNotification(list, LBN_DBLCLK);
}
