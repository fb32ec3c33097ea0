#include "wizards/plugledger/mainform.h"

#include "wizards/plugledger/application_keys.h"
#include "wizards/plugledger/registry_values.h"

#include "forms/message_dialogs.h"

namespace plugledger {

namespace {

constexpr char kNewEntryText[] = "New DLL Entry";

enum NodeLevel
{
    kRootLevel = 0,
    kEntryLevel = 1,
    kLeafLevel = 2,
};

}

TfrmZuzOzu::TfrmZuzOzu() : TForm("frmZuzOzu", "Third Party Registry Information", 423, 173)
{
    // The roots' buttons show that entries lie below them.
    TreeView1.ShowRoot = true;
    TreeView1.HideSelection = false;
    TreeView1.Indent = 19;
    // Longer paths would be stored but read back as no entry.
    TreeView1.LabelMaxLength = kMaxEntryLength;
    TreeView1.SetReadOnly(true);
    TreeView1.PopupMenu = &PopupMenu1;

    Add(TreeView1, {8, 26, 320, 139});
    Add(Label1, {8, 8, 200, 16});
    Add(BtnAdd, {336, 26, 79, 25});
    Add(BtnDelete, {336, 57, 79, 25});
    Add(BtnEdit, {336, 88, 79, 25});

    for (forms::TMenuItem* item : {&mnuAdd, &mnuDelete, &mnuSeparator, &mnuEdit, &mnuBrowse})
        PopupMenu1.Add(*item);
    mnuBrowse.Enabled = false;

    OpenDialog1.Title = "Select a Third Party DLL";
    OpenDialog1.FileName = "*.dll";
    OpenDialog1.PathMustExist = true;
    OpenDialog1.FileMustExist = true;

    BtnAdd.OnClick = [this] { AddDLLMenuClick(); };
    mnuAdd.OnClick = [this] { AddDLLMenuClick(); };
    BtnEdit.OnClick = [this] { BtnEditClick(); };
    mnuEdit.OnClick = [this] { BtnEditClick(); };
    BtnDelete.OnClick = [this] { BtnDeleteClick(); };
    mnuDelete.OnClick = [this] { BtnDeleteClick(); };
    mnuBrowse.OnClick = [this] { mnuBrowseClick(); };
    TreeView1.OnDblClick = [this] { TreeView1DblClick(); };
    TreeView1.OnEditing = [this](forms::TTreeNode node, bool& allow) { TreeView1Editing(node, allow); };
    TreeView1.OnEdited = [this](forms::TTreeNode node, std::string& text) { TreeView1Edited(node, text); };
    TreeView1.OnChange = [this](forms::TTreeNode node) { TreeView1Change(node); };
    TreeView1.OnMouseDown = [this](bool, POINT) { TreeView1MouseDown(); };
}

void TfrmZuzOzu::FormCreate()
{
    TreeView1.Clear();
    forms::TTreeNode first = LoadApplicationKey(1);
    forms::TTreeNode second = LoadApplicationKey(2);
    if (first != nullptr || second != nullptr) {
        forms::TTreeNode top = TreeView1.FirstChild(nullptr);
        TreeView1.SetSelected(top);
        ValidateFunctions(top);
    } else {
        ValidateFunctions(nullptr);
    }
    TreeView1.SetFocus();
}

forms::TTreeNode TfrmZuzOzu::LoadApplicationKey(int index)
{
    const ApplicationKey& application = ApplicationOfIndex(index);
    HKEY key = OpenKeyForRead(HKEY_CURRENT_USER, application.keyPath);
    if (key == nullptr) {
        // The application's root shows from the next start on.
        HKEY created = CreateKey(HKEY_CURRENT_USER, application.keyPath);
        if (created != nullptr)
            RegCloseKey(created);
        return nullptr;
    }
    forms::TTreeNode root = TreeView1.AddRoot(application.rootText);
    RegCloseKey(key);
    for (int number = 1; number <= kMaxEntries; ++number) {
        std::string path = GetStringValue(HKEY_CURRENT_USER, application.keyPath, EntryName(number));
        // Shown opened: an entry that a collapsed root hides looks lost.
        if (!path.empty())
            TreeView1.MakeVisible(TreeView1.AddChild(TreeView1.AddChild(root, EntryName(number)), path));
    }
    return root;
}

void TfrmZuzOzu::AddDLLMenuClick()
{
    forms::TTreeNode selected = TreeView1.Selected();
    if (selected == nullptr)
        return;
    forms::TTreeNode root = RootOf(selected);
    int number = FreeEntryNumber(root);
    if (number == 0) {
        forms::ShowMessage("All 16 entries (DLL1 to DLL16) are in use");
        return;
    }
    forms::TTreeNode leaf = TreeView1.AddChild(TreeView1.AddChild(root, EntryName(number)), kNewEntryText);
    TreeView1.MakeVisible(leaf);
    TreeView1.SetFocus();
    TreeView1.SetSelected(leaf);
}

void TfrmZuzOzu::BtnEditClick()
{
    forms::TTreeNode node = TreeView1.Selected();
    if (node == nullptr || TreeView1.Level(node) == kRootLevel)
        return;
    if (TreeView1.Level(node) == kEntryLevel) {
        node = TreeView1.FirstChild(node);
        if (node == nullptr)
            return;
        TreeView1.MakeVisible(node);
        TreeView1.SetSelected(node);
    }
    TreeView1.SetReadOnly(false);
    TreeView1.EditText(node);
}

void TfrmZuzOzu::BtnDeleteClick()
{
    forms::TTreeNode node = TreeView1.Selected();
    if (node == nullptr || TreeView1.Level(node) == kRootLevel)
        return;
    forms::TTreeNode entry = EntryOf(node);
    forms::TTreeNode root = TreeView1.Parent(entry);
    const ApplicationKey* application = ApplicationOf(root);
    std::string name = TreeView1.NodeText(entry);
    TreeView1.Delete(entry);
    if (application != nullptr)
        DeleteValue(HKEY_CURRENT_USER, application->keyPath, name);
    TreeView1.SetSelected(root);
    ValidateFunctions(root);
}

void TfrmZuzOzu::mnuBrowseClick()
{
    forms::TTreeNode node = TreeView1.Selected();
    if (node == nullptr || TreeView1.Level(node) == kRootLevel)
        return;
    if (!OpenDialog1.Execute())
        return;
    if (OpenDialog1.FileName.size() > static_cast<size_t>(kMaxEntryLength)) {
        forms::ShowMessage("The path is longer than " + std::to_string(kMaxEntryLength) +
                           " characters and cannot be stored");
        return;
    }
    forms::TTreeNode leaf = node;
    if (TreeView1.Level(node) == kEntryLevel)
        leaf = TreeView1.FirstChild(node);
    else
        TreeView1.SetReadOnly(false);
    TreeView1.SetNodeText(leaf, OpenDialog1.FileName);
    SaveBrowsedPath();
}

void TfrmZuzOzu::SaveBrowsedPath()
{
    TreeView1.SetReadOnly(true);
    forms::TTreeNode node = TreeView1.Selected();
    if (node == nullptr || TreeView1.Level(node) == kRootLevel)
        return;
    forms::TTreeNode entry = EntryOf(node);
    forms::TTreeNode leaf = TreeView1.FirstChild(entry);
    const ApplicationKey* application = ApplicationOf(TreeView1.Parent(entry));
    if (leaf != nullptr && application != nullptr)
        SetStringValue(HKEY_CURRENT_USER, application->keyPath, TreeView1.NodeText(entry), TreeView1.NodeText(leaf));
}

void TfrmZuzOzu::TreeView1DblClick()
{
    forms::TTreeNode node = TreeView1.Selected();
    if (node != nullptr && TreeView1.Level(node) == kLeafLevel)
        BtnEditClick();
}

void TfrmZuzOzu::TreeView1Editing(forms::TTreeNode, bool& allow)
{
    allow = true;
}

void TfrmZuzOzu::TreeView1Edited(forms::TTreeNode node, std::string& text)
{
    TreeView1.SetReadOnly(true);
    // Only a path is stored; an entry's name is what the application reads.
    if (TreeView1.Level(node) != kLeafLevel)
        return;
    forms::TTreeNode entry = TreeView1.Parent(node);
    const ApplicationKey* application = ApplicationOf(TreeView1.Parent(entry));
    if (application != nullptr)
        SetStringValue(HKEY_CURRENT_USER, application->keyPath, TreeView1.NodeText(entry), text);
}

void TfrmZuzOzu::TreeView1Change(forms::TTreeNode node)
{
    TreeView1.SetReadOnly(true);
    // The keyboard moves the selection too, without a mouse press.
    ValidateFunctions(node);
}

void TfrmZuzOzu::TreeView1MouseDown()
{
    ValidateFunctions(TreeView1.Selected());
}

void TfrmZuzOzu::ValidateFunctions(forms::TTreeNode node)
{
    if (node == nullptr) {
        BtnAdd.SetEnabled(false);
        mnuAdd.Enabled = false;
        SetCommandsEnabled(false);
        return;
    }
    SetCommandsEnabled(TreeView1.Parent(node) != nullptr);
}

void TfrmZuzOzu::SetCommandsEnabled(bool enabled)
{
    mnuBrowse.Enabled = enabled;
    BtnEdit.SetEnabled(enabled);
    BtnDelete.SetEnabled(enabled);
    mnuEdit.Enabled = enabled;
    mnuDelete.Enabled = enabled;
}

forms::TTreeNode TfrmZuzOzu::RootOf(forms::TTreeNode node) const
{
    while (TreeView1.Parent(node) != nullptr)
        node = TreeView1.Parent(node);
    return node;
}

forms::TTreeNode TfrmZuzOzu::EntryOf(forms::TTreeNode node) const
{
    return TreeView1.Level(node) == kLeafLevel ? TreeView1.Parent(node) : node;
}

const ApplicationKey* TfrmZuzOzu::ApplicationOf(forms::TTreeNode node) const
{
    return ApplicationOfRoot(TreeView1.NodeText(RootOf(node)));
}

bool TfrmZuzOzu::EntryShown(forms::TTreeNode root, const std::string& name) const
{
    for (forms::TTreeNode entry = TreeView1.FirstChild(root); entry != nullptr; entry = TreeView1.NextSibling(entry))
        if (TreeView1.NodeText(entry) == name)
            return true;
    return false;
}

int TfrmZuzOzu::FreeEntryNumber(forms::TTreeNode root) const
{
    // A value the tree hides is still the user's.
    const ApplicationKey* application = ApplicationOf(root);
    return ProposedEntryNumber(TreeView1.ChildCount(root), [&](int number) {
        std::string name = EntryName(number);
        return !EntryShown(root, name) &&
               (application == nullptr || ValueIsFree(HKEY_CURRENT_USER, application->keyPath, name));
    });
}

}
