#include "wizards/plugwright/wizard_form.h"

#include "wizards/plugwright/closing_forms.h"
#include "wizards/plugwright/command_names.h"
#include "wizards/plugwright/menu_options_form.h"
#include "wizards/plugwright/menu_parent.h"
#include "wizards/plugwright/page_flow.h"
#include "wizards/plugwright/registry_list.h"
#include "wizards/plugwright/resource.h"
#include "wizards/plugwright/shared_code.h"
#include "wizards/plugwright/source_generator.h"

#include "forms/application.h"
#include "forms/message_dialogs.h"

#include <algorithm>

namespace plugwright {

using forms::Bounds;

namespace {
const char kStartFailed[] = "Unable to start Wizard\r\nShared Code could not be found";
const char kAdvice[] =
    "\r\nYou can continue with the Wizard and manually make the changes to your source code file, or you can "
    "Cancel and try reinstalling the Brindle Application";

const char kPurpose[] =
    "This wizard creates the source project of a library that works with the Vantrell Office extension "
    "interface XTAPI: the library the word processor or the presentation program loads as a third party DLL.";
const char kOffers[] =
    "It can add your own menus and toolbar buttons to the application's menus and toolbars, and lets you choose "
    "the Runetalk commands your library acts upon.";
const char kPlatformText[] = "The source files are generated for the platform you choose.";
const char kWatchInvite[] =
    "Pick the commands your library watches: each one gets a handler that is called when the application runs "
    "the command.";
const char kFinishText[] =
    "Press Finish to generate the source code. The notes that follow list the compiler settings your project "
    "needs.";
}

TfrmWizard::TfrmWizard(TfrmMenuOptions& menuOptions, TfrmReadme& readme, TFrmCode& code)
    : TForm("frmWizard", "Vantrell Third Party DLL Wizard", 464, 344),
      sbtnDir("sbtnDir", "...", IDB_FOLDER_GLYPH),
      sbtnAddCommand("sbtnAddCommand", ">", IDB_ADD_GLYPH),
      sbtnDelCommand("sbtnDelCommand", "<", IDB_REMOVE_GLYPH),
      m_menuOptions(menuOptions),
      m_readme(readme),
      m_code(code),
      m_startFolder(dlbDir.Directory()),
      m_projectFields(edProjName, edProjPath, m_nameAppended)
{
    Layout();
    BindEvents();
}

TfrmWizard::~TfrmWizard()
{
    FreeSharedCode();
}

void TfrmWizard::Layout()
{
    for (int page = 1; page <= kLastPage + 1; ++page)
        nbWizard.AddPage("Wizard" + std::to_string(page));
    imgMain.Stretch = true;
    imgMain.LoadFromResource(IDB_SIDE_PICTURE);
    Add(imgMain, {8, 8, 137, 288});
    Add(nbWizard, {153, 8, 303, 288});
    lblPurpose.SetCaption(kPurpose);
    Add(lblPurpose, {153, 16, 303, 96}, &nbWizard.Page(0));
    lblOffers.SetCaption(kOffers);
    Add(lblOffers, {153, 120, 303, 80}, &nbWizard.Page(0));
    rgrpDevPlatform.SetItemIndex(0);
    Add(rgrpDevPlatform, {153, 16, 200, 68}, &nbWizard.Page(1));
    lblPlatform.SetCaption(kPlatformText);
    Add(lblPlatform, {153, 100, 303, 40}, &nbWizard.Page(1));

    forms::TNotebookPage& project = nbWizard.Page(kProjectPage);
    Add(lblProjName, {153, 16, 250, 16}, &project);
    edProjName.SetMaxLength(32);
    edProjName.Hint = "The Project Name will be used to gerenate the prefix of your source code files.";
    Add(edProjName, {153, 34, 250, 21}, &project);
    Add(lblProjPath, {153, 66, 250, 16}, &project);
    edProjPath.Hint = "All source code files will be placed in the directory";
    Add(edProjPath, {153, 84, 272, 21}, &project);
    sbtnDir.Hint = "Directory dialog";
    Add(sbtnDir, {429, 84, 25, 21}, &project);
    DriveComboBox.SetVisible(false);
    Add(DriveComboBox, {153, 115, 170, 21}, &project);
    dlbDir.SetVisible(false);
    Add(dlbDir, {153, 144, 272, 150}, &project);

    rgrpApp.SetItemIndex(0);
    Add(rgrpApp, {153, 16, 200, 68}, &nbWizard.Page(kApplicationPage));
    rgrpAdd.SetItemIndex(1);
    Add(rgrpAdd, {153, 16, 250, 68}, &nbWizard.Page(kAddItemsPage));

    forms::TNotebookPage& items = nbWizard.Page(kItemsPage);
    Add(lblIdentifiers, {153, 16, 210, 16}, &items);
    Add(lboxIdentifiers, {153, 34, 210, 262}, &items);
    Add(btnEdit, {381, 34, 75, 25}, &items);
    Add(btnDelete, {381, 65, 75, 25}, &items);
    Add(btnAdd, {381, 96, 75, 25}, &items);

    // The side picture is hidden here, so the lists take the whole width.
    forms::TNotebookPage& commands = nbWizard.Page(kCommandsPage);
    Add(lblCommands, {8, 16, 200, 16}, &commands);
    lbCommands.DragAutomatic = true;
    Add(lbCommands, {8, 34, 200, 218}, &commands);
    Add(sbtnAddCommand, {216, 104, 32, 25}, &commands);
    Add(sbtnDelCommand, {216, 137, 32, 25}, &commands);
    Add(lblWatch, {256, 16, 200, 16}, &commands);
    lbWatch.Sorted = true;
    lbWatch.DragAutomatic = true;
    Add(lbWatch, {256, 34, 200, 218}, &commands);
    imgCommands.LoadFromResource(IDB_COMMANDS_PICTURE);
    Add(imgCommands, {8, 264, 32, 32}, &commands);
    lblWatchInvite.SetCaption(kWatchInvite);
    Add(lblWatchInvite, {48, 264, 408, 32}, &commands);

    lblFinish.SetCaption(kFinishText);
    Add(lblFinish, {153, 16, 303, 64}, &nbWizard.Page(kLastPage));

    btnNext.Default = true;
    btnCancel.Cancel = true;
    Add(btnBack, {220, 308, 75, 25});
    Add(btnNext, {295, 308, 75, 25});
    Add(btnCancel, {381, 308, 75, 25});
}

void TfrmWizard::BindEvents()
{
    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
    btnNext.OnClick = [this] { btnNextClick(); };
    btnBack.OnClick = [this] { btnBackClick(); };
    btnCancel.OnClick = [this] { btnCancelClick(); };
    rgrpApp.OnClick = [this] { rgrpAppClick(); };
    sbtnDir.OnClick = [this] { sbtnDirClick(); };
    dlbDir.OnChange = [this] { dlbDirChange(); };
    edProjName.OnKeyPress = [this](char& key) { edProjNameKeyPress(key); };
    edProjName.OnChange = [this] { edProjNameChange(); };
    edProjPath.OnChange = [this] { edProjPathChange(); };
    nbWizard.OnPageChanged = [this] { nbWizardPageChanged(); };
    btnAdd.OnClick = [this] { btnAddClick(); };
    btnEdit.OnClick = [this] { btnEditClick(); };
    btnDelete.OnClick = [this] { btnDeleteClick(); };
    lbCommands.OnDblClick = [this] { lbCommandsDblClick(); };
    sbtnAddCommand.OnClick = [this] { lbCommandsDblClick(); };
    lbWatch.OnDblClick = [this] { lbWatchDblClick(); };
    sbtnDelCommand.OnClick = [this] { lbWatchDblClick(); };
    lbWatch.OnDragDrop = [this](forms::TControl& source) { lbWatchDragDrop(source); };
    lbCommands.OnDragDrop = [this](forms::TControl& source) { lbCommandsDragDrop(source); };
    lbWatch.OnDragOver = [this](forms::TControl& source, bool& accept) { lbCommandDragOver(lbWatch, source, accept); };
    lbCommands.OnDragOver = [this](forms::TControl& source, bool& accept) {
        lbCommandDragOver(lbCommands, source, accept);
    };
}

void TfrmWizard::FormShow()
{
    forms::TWaitCursor wait;
    Thetas.clear();
    std::string sharedCode = ReadRegistryListItem("Software\\Brindle\\KDLegacy", "7", 0) + "\\";
    if (!BindSharedCode(sharedCode)) {
        forms::ShowMessage(kStartFailed);
        Close();
        return;
    }
    ProgramFolder = forms::ProgramFolder();
    nbWizard.SetPageIndex(0);
    LastAppIndex = 0;
    ReloadCommands = true;
    btnBack.SetEnabled(false);
    btnNext.SetCaption("&Next >");
    edProjPath.SetText(m_startFolder);
}

void TfrmWizard::FormClose()
{
    FreeSharedCode();
    Thetas.clear();
}

void TfrmWizard::btnNextClick()
{
    int page = nbWizard.PageIndex();
    if (page == kProjectPage && !LeaveProjectPage())
        return;
    if (page == kApplicationPage && ReloadCommands)
        SetMenuPrefix();
    if (page == kAddItemsPage)
        SetItemButtons(lboxIdentifiers.Count() > 0);
    if (page == kItemsPage && lboxIdentifiers.Count() == 0) {
        forms::ShowMessage("Identifier required for custom menus and buttons");
        return;
    }
    if (page == kLastPage) {
        Finish();
        return;
    }
    int next = NextPage(page, rgrpAdd.ItemIndex() == 0);
    if (next == kCommandsPage && !LoadCommandList())
        next = kLastPage;
    if (next == 1)
        btnBack.SetEnabled(true);
    if (next == kLastPage)
        btnNext.SetCaption("Finish");
    nbWizard.SetPageIndex(next);
}

bool TfrmWizard::LeaveProjectPage()
{
    ShowFolderList(false);
    std::string path = edProjPath.Text();
    return m_projectFields.LeavePage(
        {path + " does not exist.\r\nCreate Directory?", "Could not create " + path, "Valid Project Name required"});
}

void TfrmWizard::Finish()
{
    std::string folder = edProjPath.Text();
    if (folder.empty() || folder.back() != '\\')
        edProjPath.SetText(folder += '\\');
    TProjectChoices choices;
    choices.platform = rgrpDevPlatform.ItemIndex() == 1 ? PlatformDelphi : PlatformC;
    choices.project = edProjName.Text();
    choices.folder = folder;
    choices.application = rgrpApp.ItemIndex() == 1 ? AppVizmora : AppLexaro;
    choices.addItems = rgrpAdd.ItemIndex() == 0;
    choices.items = &Thetas;
    choices.identifierCount = lboxIdentifiers.Count();
    choices.watched = lbWatch.Items();
    m_code.WrittenFiles = GenerateSourceFiles(choices, ProgramFolder, wizards::FormOutputPrompts());
    m_code.ShowModal();
    m_readme.ShowModal();
    Close();
}

void TfrmWizard::btnBackClick()
{
    int page = nbWizard.PageIndex();
    if (page == kProjectPage)
        ShowFolderList(false);
    if (page == 0)
        return;
    bool addItems = rgrpAdd.ItemIndex() == 0;
    int previous = PreviousPage(page, addItems);
    if (page == kCommandsPage && addItems)
        SetItemButtons(lboxIdentifiers.Count() > 0);
    if (previous == 0)
        btnBack.SetEnabled(false);
    if (previous == kCommandsPage)
        btnNext.SetCaption("&Next >");
    nbWizard.SetPageIndex(previous);
}

void TfrmWizard::btnCancelClick()
{
    Close();
}

void TfrmWizard::rgrpAppClick()
{
    if (rgrpApp.ItemIndex() != LastAppIndex)
        ReloadCommands = true;
    LastAppIndex = rgrpApp.ItemIndex();
}

void TfrmWizard::sbtnDirClick()
{
    ShowFolderList(!dlbDir.Visible());
}

void TfrmWizard::ShowFolderList(bool shown)
{
    dlbDir.SetVisible(shown);
    DriveComboBox.SetVisible(shown);
}

void TfrmWizard::dlbDirChange()
{
    edProjPath.SetText(dlbDir.Directory());
}

void TfrmWizard::edProjNameKeyPress(char& key)
{
    m_projectFields.NameKeyPress(key);
}

void TfrmWizard::edProjNameChange()
{
    m_projectFields.NameChange();
}

void TfrmWizard::edProjPathChange()
{
    m_projectFields.PathChange();
}

void TfrmWizard::nbWizardPageChanged()
{
    imgMain.SetVisible(nbWizard.PageIndex() != kCommandsPage);
    if (nbWizard.PageIndex() == kProjectPage)
        edProjName.SetFocus();
}

void TfrmWizard::btnAddClick()
{
    EditMode = false;
    m_menuOptions.ShowModal();
}

void TfrmWizard::btnEditClick()
{
    int selected = lboxIdentifiers.ItemIndex();
    if (selected < 0) {
        forms::ShowMessage("No Identifier Selected");
        return;
    }
    EditMode = true;
    SelectedIndex = selected;
    m_menuOptions.ShowModal();
}

void TfrmWizard::btnDeleteClick()
{
    DeleteTheta();
    if (lboxIdentifiers.Count() == 0)
        SetItemButtons(false);
}

void TfrmWizard::DeleteTheta()
{
    SelectedIndex = lboxIdentifiers.ItemIndex();
    if (SelectedIndex < 0)
        return;
    std::string identifier = lboxIdentifiers.Item(SelectedIndex);
    auto found = std::find_if(Thetas.begin(), Thetas.end(), [&](const std::unique_ptr<TTheta>& theta) {
        return theta->Identifier == identifier;
    });
    if (found == Thetas.end())
        return;
    lboxIdentifiers.Delete(static_cast<int>(found - Thetas.begin()));
    Thetas.erase(found);
}

void TfrmWizard::SetItemButtons(bool enabled)
{
    btnEdit.SetEnabled(enabled);
    btnDelete.SetEnabled(enabled);
}

void TfrmWizard::lbCommandsDblClick()
{
    int selected = lbCommands.ItemIndex();
    if (selected >= 0)
        lbWatch.Add(lbCommands.Item(selected));
}

void TfrmWizard::lbWatchDblClick()
{
    int selected = lbWatch.ItemIndex();
    if (selected >= 0)
        lbWatch.Delete(selected);
}

void TfrmWizard::lbWatchDragDrop(forms::TControl&)
{
    lbCommandsDblClick();
}

void TfrmWizard::lbCommandsDragDrop(forms::TControl&)
{
    lbWatchDblClick();
}

void TfrmWizard::lbCommandDragOver(forms::TListBox& target, forms::TControl& source, bool& accept)
{
    // Only from the other list: a command dropped back on its own list
    // would otherwise delete the selected watch entry.
    forms::TControl& other = &target == &lbWatch ? static_cast<forms::TControl&>(lbCommands) : lbWatch;
    accept = &source == &other;
}

void TfrmWizard::SetMenuPrefix()
{
    plugwright::SetMenuPrefix(rgrpApp.ItemIndex() == 1 ? AppVizmora : AppLexaro, MenuPrefix, MenuSuffix);
}

bool TfrmWizard::LoadCommandList()
{
    if (!ReloadCommands)
        return true;
    forms::TWaitCursor wait;
    lbCommands.Clear();
    TargetApplication application = LastAppIndex == 1 ? AppVizmora : AppLexaro;
    lblCommands.SetCaption(CommandListLabel(application));
    std::vector<std::string> names;
    switch (ReadCommandNames(application, names)) {
    case TCommandListResult::LibraryMissing:
        forms::ShowMessage(std::string("Unable to locate the applications Command file") + kAdvice);
        return false;
    case TCommandListResult::IndexMissing:
        forms::ShowMessage(std::string("Unable to locate the applications Command file index") + kAdvice);
        return false;
    case TCommandListResult::Listed:
        break;
    }
    for (const std::string& name : names)
        lbCommands.Add(name);
    ReloadCommands = false;
    return true;
}

}
