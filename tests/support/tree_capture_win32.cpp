/*
 * Owns a hidden tree view that the decoders fill through its CTreeCtrl. Each read walks the
 * window's items afresh and flattens them depth first. items and images use the same walk, so as
 * long as the tree is unchanged the same index means the same item in both.
 */
#include "tree_capture.h"

#include "framework/tree_ctrl.h"

namespace {
struct ReadItem
{
    int parent;
    std::string text;
    int image;
    int selectedImage;
};

// Siblings are handled by the loop, children by recursion. A root A with child B, followed by a
// root C, gives A with parent -1, B with parent 0 and C with parent -1.
void ReadBranch(HWND tree, HTREEITEM first, int parent, std::vector<ReadItem>& out)
{
    for (HTREEITEM item = first; item != nullptr; item = TreeView_GetNextSibling(tree, item)) {
        char text[512] = {};
        TVITEMA data = {};
        data.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        data.hItem = item;
        data.pszText = text;
        // Longer texts are cut to 511 characters and the terminator.
        data.cchTextMax = sizeof text;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
        // Added before its children are read: its index is then out.size() - 1, which they take as
        // their parent.
        out.push_back({parent, text, data.iImage, data.iSelectedImage});
        ReadBranch(tree, TreeView_GetChild(tree, item), static_cast<int>(out.size()) - 1, out);
    }
}

std::vector<ReadItem> ReadTree(HWND tree)
{
    std::vector<ReadItem> result;
    ReadBranch(tree, TreeView_GetRoot(tree), -1, result);
    return result;
}
}

struct TreeCapture::Impl
{
    CTreeCtrl tree;
};

TreeCapture::TreeCapture() : m_impl(new Impl)
{
    // Registers the tree view class, which has to exist before CreateWindowExA can use it.
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&classes);
    m_impl->tree.m_hWnd = CreateWindowExA(0, WC_TREEVIEWA, "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr,
                                          GetModuleHandleA(nullptr), nullptr);
}

TreeCapture::~TreeCapture()
{
    DestroyWindow(m_impl->tree.m_hWnd);
}

CTreeCtrl* TreeCapture::tree() const
{
    return &m_impl->tree;
}

std::vector<TreeItem> TreeCapture::items() const
{
    std::vector<TreeItem> result;
    for (const ReadItem& item : ReadTree(m_impl->tree.m_hWnd))
        result.push_back({item.parent, item.text});
    return result;
}

std::vector<std::pair<int, int>> TreeCapture::images() const
{
    std::vector<std::pair<int, int>> result;
    for (const ReadItem& item : ReadTree(m_impl->tree.m_hWnd))
        result.push_back({item.image, item.selectedImage});
    return result;
}
