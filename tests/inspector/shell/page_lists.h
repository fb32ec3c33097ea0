#pragma once
// Reading the pages' lists and tree back, and the control notifications a
// user's clicks send to a page.
#include "framework/controls.h"

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

Lines ListLines(const CListBox& list);
std::vector<DWORD> ListItemData(const CListBox& list);

struct TreeNode
{
    int parent;  // index in the list, -1 for a root item
    std::string text;
    int image;
    HTREEITEM item;
};

// Every item, each parent before its children.
std::vector<TreeNode> TreeNodes(const CTreeCtrl& tree);
// The node with that text; fails the test when there is none.
const TreeNode& NodeNamed(const std::vector<TreeNode>& nodes, const std::string& text);

// What a list sends its page when the user selects or double-clicks a line.
void SendListNotification(const CListBox& list, UINT code);
// The user clicks the line: it is selected and the page is told.
void ClickLine(CListBox& list, int line);
void DoubleClickLine(CListBox& list, int line);
