#pragma once
// A tree view of text nodes: roots and children appended in order, the
// selection, label editing (allowed only while not read-only), and the
// events of a node chosen, edited or double-clicked.
#include "forms/control.h"

#include "framework/tree_ctrl.h"

#include <string>

namespace forms {

using TTreeNode = HTREEITEM;

// allow starts true.
using TTVEditingEvent = std::function<void(TTreeNode node, bool& allow)>;
// text: the new label; not fired when the edit is cancelled.
using TTVEditedEvent = std::function<void(TTreeNode node, std::string& text)>;
using TTVChangedEvent = std::function<void(TTreeNode node)>;
using TMouseDownEvent = std::function<void(bool rightButton, POINT client)>;

class TTreeView : public TControl
{
public:
    explicit TTreeView(std::string name) : TControl(std::move(name)) {}
    ~TTreeView() override;

    // Set before the form is created.
    bool ShowRoot = true;
    bool HideSelection = true;
    int Indent = 0;
    // Characters a label edit takes at most; 0: the control's own limit.
    int LabelMaxLength = 0;

    TTreeNode AddRoot(const std::string& text);
    // Appended after the parent's last child.
    TTreeNode AddChild(TTreeNode parent, const std::string& text);
    // The node and all its children.
    void Delete(TTreeNode node);
    void Clear();

    TTreeNode Selected() const;
    void SetSelected(TTreeNode node);
    TTreeNode Parent(TTreeNode node) const;
    TTreeNode FirstChild(TTreeNode node) const;
    TTreeNode NextSibling(TTreeNode node) const;
    // NULL: the roots.
    int ChildCount(TTreeNode node) const;
    // 0 for a root.
    int Level(TTreeNode node) const;
    std::string NodeText(TTreeNode node) const;
    void SetNodeText(TTreeNode node, const std::string& text);
    void MakeVisible(TTreeNode node);

    // Read-only: labels cannot be edited.
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    // Starts a label edit of the node; false when the tree is read-only.
    bool EditText(TTreeNode node);
    // The edit of a label edit under way, or NULL.
    HWND LabelEditor() const;
    // Ends a label edit under way, keeping the text typed or not.
    void EndEdit(bool cancel);

    TNotifyEvent OnDblClick;
    TTVEditingEvent OnEditing;
    TTVEditedEvent OnEdited;
    TTVChangedEvent OnChange;
    TMouseDownEvent OnMouseDown;

protected:
    void AddItems(DialogTemplate& dialog, WORD firstId) override;
    void Attach(HWND dialog, WORD firstId) override;
    LRESULT Notify(NMHDR* header) override;

private:
    static LRESULT CALLBACK EscapeTracker(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                          DWORD_PTR self);
    static LRESULT CALLBACK MouseTracker(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    TTreeNode Next(TTreeNode node, UINT relation) const;

    CTreeCtrl m_tree;
    bool m_readOnly = false;
    // One end per edit, and a cancel known as such: under Wine the end of
    // a cancelled edit still carries the text, and an edit can end twice.
    bool m_editing = false;
    bool m_editCancelled = false;
};

}
