#include "forms/tree_view.h"

#include "platform/boundary_guard.h"

namespace forms {

TTreeView::~TTreeView()
{
    if (Handle() != nullptr)
        ::RemoveWindowSubclass(Handle(), Guarded<MouseTracker>, 0);
}

void TTreeView::AddItems(DialogTemplate& dialog, WORD firstId)
{
    DWORD style = BaseStyle() | WS_GROUP | WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS |
                  (ShowRoot ? TVS_LINESATROOT : 0) | (HideSelection ? 0 : TVS_SHOWSELALWAYS) |
                  (m_readOnly ? 0 : TVS_EDITLABELS);
    dialog.AddItem(WC_TREEVIEWA, "", style, 0, m_bounds, firstId);
}

void TTreeView::Attach(HWND dialog, WORD firstId)
{
    TControl::Attach(dialog, firstId);
    m_tree.m_hWnd = Handle();
    if (Indent > 0)
        m_tree.SendMessage(TVM_SETINDENT, static_cast<WPARAM>(Indent));
    ::SetWindowSubclass(Handle(), Guarded<MouseTracker>, 0, reinterpret_cast<DWORD_PTR>(this));
}

TTreeNode TTreeView::AddRoot(const std::string& text)
{
    return AddChild(TVI_ROOT, text);
}

TTreeNode TTreeView::AddChild(TTreeNode parent, const std::string& text)
{
    return m_tree.InsertItem(text.c_str(), 0, 0, parent, TVI_LAST);
}

void TTreeView::Delete(TTreeNode node)
{
    if (node != nullptr)
        m_tree.DeleteItem(node);
}

void TTreeView::Clear()
{
    m_tree.DeleteAllItems();
}

TTreeNode TTreeView::Next(TTreeNode node, UINT relation) const
{
    return reinterpret_cast<TTreeNode>(
        m_tree.SendMessage(TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(node)));
}

TTreeNode TTreeView::Selected() const
{
    return Next(nullptr, TVGN_CARET);
}

void TTreeView::SetSelected(TTreeNode node)
{
    m_tree.SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(node));
}

TTreeNode TTreeView::Parent(TTreeNode node) const
{
    return node != nullptr ? Next(node, TVGN_PARENT) : nullptr;
}

TTreeNode TTreeView::FirstChild(TTreeNode node) const
{
    return node != nullptr ? Next(node, TVGN_CHILD) : Next(nullptr, TVGN_ROOT);
}

TTreeNode TTreeView::NextSibling(TTreeNode node) const
{
    return node != nullptr ? Next(node, TVGN_NEXT) : nullptr;
}

int TTreeView::ChildCount(TTreeNode node) const
{
    int count = 0;
    for (TTreeNode child = FirstChild(node); child != nullptr; child = NextSibling(child))
        ++count;
    return count;
}

int TTreeView::Level(TTreeNode node) const
{
    int level = 0;
    for (TTreeNode parent = Parent(node); parent != nullptr; parent = Parent(parent))
        ++level;
    return level;
}

std::string TTreeView::NodeText(TTreeNode node) const
{
    char text[1024] = "";
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = node;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    if (node == nullptr || !m_tree.GetItem(&item))
        return std::string();
    return text;
}

void TTreeView::SetNodeText(TTreeNode node, const std::string& text)
{
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = node;
    item.pszText = const_cast<LPSTR>(text.c_str());
    m_tree.SetItem(&item);
}

void TTreeView::MakeVisible(TTreeNode node)
{
    m_tree.SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(node));
}

bool TTreeView::ReadOnly() const
{
    return Handle() == nullptr ? m_readOnly : (m_tree.GetStyle() & TVS_EDITLABELS) == 0;
}

void TTreeView::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (Handle() != nullptr)
        m_tree.ModifyStyle(readOnly ? TVS_EDITLABELS : 0, readOnly ? 0 : TVS_EDITLABELS);
}

bool TTreeView::EditText(TTreeNode node)
{
    if (ReadOnly() || node == nullptr)
        return false;
    ::SetFocus(Handle());
    return m_tree.SendMessage(TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(node)) != 0;
}

HWND TTreeView::LabelEditor() const
{
    return reinterpret_cast<HWND>(m_tree.SendMessage(TVM_GETEDITCONTROL));
}

LRESULT TTreeView::Notify(NMHDR* header)
{
    if (!EventsOn())
        return 0;
    switch (header->code) {
    case NM_DBLCLK:
        Fire(OnDblClick);
        return 0;
    case TVN_BEGINLABELEDITA: {
        bool allow = true;
        if (OnEditing)
            OnEditing(reinterpret_cast<NMTVDISPINFOA*>(header)->item.hItem, allow);
        if (!allow)
            return TRUE;
        m_editing = true;
        m_editCancelled = false;
        if (LabelMaxLength > 0)
            ::SendMessageA(LabelEditor(), EM_LIMITTEXT, static_cast<WPARAM>(LabelMaxLength), 0);
        ::SetWindowSubclass(LabelEditor(), Guarded<EscapeTracker>, 0, reinterpret_cast<DWORD_PTR>(this));
        return FALSE;
    }
    case TVN_ENDLABELEDITA: {
        const TVITEMA& item = reinterpret_cast<NMTVDISPINFOA*>(header)->item;
        bool ended = m_editing;
        m_editing = false;
        if (!ended || m_editCancelled || item.pszText == nullptr)
            return FALSE;
        std::string text = item.pszText;
        if (OnEdited)
            OnEdited(item.hItem, text);
        SetNodeText(item.hItem, text);
        return FALSE;
    }
    case TVN_SELCHANGEDA:
        if (OnChange)
            OnChange(reinterpret_cast<NMTREEVIEWA*>(header)->itemNew.hItem);
        return 0;
    default:
        return 0;
    }
}

void TTreeView::EndEdit(bool cancel)
{
    if (!m_editing)
        return;
    m_editCancelled = cancel;
    m_tree.SendMessage(TVM_ENDEDITLABELNOW, cancel);
}

LRESULT CALLBACK TTreeView::EscapeTracker(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                          DWORD_PTR self)
{
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE)
        reinterpret_cast<TTreeView*>(self)->m_editCancelled = true;
    else if (message == WM_NCDESTROY)
        ::RemoveWindowSubclass(window, Guarded<EscapeTracker>, 0);
    return ::DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK TTreeView::MouseTracker(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                         DWORD_PTR self)
{
    auto* tree = reinterpret_cast<TTreeView*>(self);
    if ((message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) && tree->OnMouseDown && tree->EventsOn())
        tree->OnMouseDown(message == WM_RBUTTONDOWN,
                          POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    return ::DefSubclassProc(window, message, wParam, lParam);
}

}
