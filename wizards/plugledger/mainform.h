#pragma once
// The one form: both applications' lists of extension libraries as a tree
// of roots, entries ("DLLn") and path leaves, edited straight into the
// registry.
#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/open_dialog.h"
#include "forms/popup_menu.h"
#include "forms/text_controls.h"
#include "forms/tree_view.h"

#include <string>

namespace plugledger {

struct ApplicationKey;

class TfrmZuzOzu : public forms::TForm
{
public:
    TfrmZuzOzu();

    forms::TLabel Label1{"Label1", "Third Party DLL List:"};
    forms::TTreeView TreeView1{"TreeView1"};
    forms::TButton BtnAdd{"BtnAdd", "&Add"};
    forms::TButton BtnDelete{"BtnDelete", "&Delete"};
    forms::TButton BtnEdit{"BtnEdit", "&Edit"};
    forms::TPopupMenu PopupMenu1{"PopupMenu1"};
    forms::TMenuItem mnuAdd{"mnuAdd", "Add"};
    forms::TMenuItem mnuDelete{"mnuDelete", "Delete"};
    forms::TMenuItem mnuSeparator{"mnuSeparator", "-"};
    forms::TMenuItem mnuEdit{"mnuEdit", "Edit"};
    forms::TMenuItem mnuBrowse{"mnuBrowse", "&Browse"};
    forms::TOpenDialog OpenDialog1;

    // Fills the tree from the registry; run once the form exists.
    void FormCreate();
    void AddDLLMenuClick();
    void BtnEditClick();
    void BtnDeleteClick();
    void mnuBrowseClick();
    void TreeView1DblClick();
    void TreeView1Editing(forms::TTreeNode node, bool& allow);
    void TreeView1Edited(forms::TTreeNode node, std::string& text);
    void TreeView1Change(forms::TTreeNode node);
    void TreeView1MouseDown();

    // index 1 or 2; the root added, or NULL when the key had to be created.
    forms::TTreeNode LoadApplicationKey(int index);
    void ValidateFunctions(forms::TTreeNode node);
    void SaveBrowsedPath();

private:
    forms::TTreeNode RootOf(forms::TTreeNode node) const;
    forms::TTreeNode EntryOf(forms::TTreeNode node) const;
    const ApplicationKey* ApplicationOf(forms::TTreeNode node) const;
    // 0 when all sixteen names are taken.
    int FreeEntryNumber(forms::TTreeNode root) const;
    bool EntryShown(forms::TTreeNode root, const std::string& name) const;
    void SetCommandsEnabled(bool enabled);
};

}
