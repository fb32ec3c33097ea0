#include "wizards/cellwright/wizard_form.h"

#include "wizards/cellwright/addin_files.h"
#include "wizards/cellwright/closing_forms.h"
#include "wizards/cellwright/function_info_form.h"
#include "wizards/cellwright/prototype_texts.h"
#include "wizards/cellwright/resource.h"
#include "wizardkit/identifiers/project_path.h"
#include "wizardkit/output/generated_file.h"

#include "forms/application.h"
#include "forms/message_dialogs.h"
#include "forms/ui_services.h"

#include <algorithm>

namespace cellwright {

using forms::Bounds;

namespace {
const int kLastPage = 4;

// Set while the project path ends in the project name the name rule appended.
bool g_projectNameAppended = false;

const char* const kIntroduction =
    "This wizard creates the C source file and the module-definition file of a Tabulon add-in DLL: "
    "a library of custom functions that Tabulon can call from cells, macros and objects.\r\n\r\n"
    "Choose the compiler, name the project and its folder, and describe each custom function with "
    "its parameters.";
}

TfrmWizard::TfrmWizard(TfrmFunctionInfo& functionInfo, TfrmCodeMsg& codeMsg, TfrmNotes& notes)
    : TForm("frmWizard", "Tabulon Custom DLL Wizard", 525, 301),
      btnOpenDialog("btnOpenDialog", "...", IDB_FOLDER_GLYPH),
      m_functionInfo(functionInfo),
      m_codeMsg(codeMsg),
      m_notes(notes),
      m_projectFields(eProjectName, eProjectPath, g_projectNameAppended)
{
    g_projectNameAppended = false;
    Layout();
    BindEvents();
}

void TfrmWizard::Layout()
{
    for (int page = 1; page <= kLastPage + 1; ++page)
        nbWizard.AddPage("Wizard" + std::to_string(page));
    imgSide.Stretch = true;
    imgSide.LoadFromResource(IDB_SIDE_PICTURE);
    Add(imgSide, {9, 8, 123, 244});
    Add(nbWizard, {144, 8, 373, 244});
    lblIntro.SetCaption(kIntroduction);
    Add(lblIntro, {144, 16, 364, 228}, &nbWizard.Page(0));
    Add(rCompilerTypes, {144, 16, 263, 65}, &nbWizard.Page(1));
    Add(lblProjectName, {144, 16, 263, 15}, &nbWizard.Page(2));
    Add(eProjectName, {144, 33, 263, 20}, &nbWizard.Page(2));
    Add(lblProjectPath, {144, 65, 263, 15}, &nbWizard.Page(2));
    Add(eProjectPath, {144, 81, 333, 20}, &nbWizard.Page(2));
    Add(btnOpenDialog, {481, 81, 26, 20}, &nbWizard.Page(2));
    Add(lblFunctions, {144, 16, 263, 15}, &nbWizard.Page(3));
    Add(lbFunctionList, {144, 33, 263, 211}, &nbWizard.Page(3));
    Add(btnEditFunction, {420, 33, 88, 23}, &nbWizard.Page(3));
    Add(btnDeleteFunction, {420, 62, 88, 23}, &nbWizard.Page(3));
    Add(btnAddFunction, {420, 91, 88, 23}, &nbWizard.Page(3));
    Add(lblProjDirName, {144, 16, 263, 15}, &nbWizard.Page(4));
    eProjDirName.ReadOnly = true;
    Add(eProjDirName, {144, 33, 364, 20}, &nbWizard.Page(4));
    btnNext.Default = true;
    btnCancel.Cancel = true;
    Add(btnBack, {236, 268, 88, 23});
    Add(btnNext, {327, 268, 88, 23});
    Add(btnCancel, {429, 268, 88, 23});
}

void TfrmWizard::BindEvents()
{
    OnShow = [this] { FormShow(); };
    OnClose = [this] { FormClose(); };
    btnNext.OnClick = [this] { btnNextClick(); };
    btnBack.OnClick = [this] { btnBackClick(); };
    btnCancel.OnClick = [this] { btnCancelClick(); };
    rCompilerTypes.OnClick = [this] { rCompilerTypesClick(); };
    eProjectName.OnChange = [this] { eProjectNameChange(); };
    eProjectName.OnKeyPress = [this](char& key) { eProjectNameKeyPress(key); };
    eProjectPath.OnChange = [this] { eProjectPathChange(); };
    btnOpenDialog.OnClick = [this] { btnOpenDialogClick(); };
    btnAddFunction.OnClick = [this] { btnAddFunctionClick(); };
    btnEditFunction.OnClick = [this] { btnEditFunctionClick(); };
    btnDeleteFunction.OnClick = [this] { btnDeleteFunctionClick(); };
    nbWizard.OnPageChanged = [this] { nbWizardPageChanged(); };
}

void TfrmWizard::FormShow()
{
    nbWizard.SetPageIndex(0);
    btnBack.SetEnabled(false);
    eProjectPath.SetText(forms::ProgramFolder());
    Functions.clear();
}

void TfrmWizard::btnNextClick()
{
    int page = nbWizard.PageIndex();
    if (page == 0) {
        btnBack.SetEnabled(true);
        rCompilerTypes.SetItemIndex(0);
    }
    if (page == 2) {
        SetButtonState();
        std::string path = eProjectPath.Text();
        if (!m_projectFields.LeavePage({"\"" + path + "\" does not exist.\r\nCreate Directory?",
                                        "The directory \"" + path + "\" could not be created.",
                                        "You must enter a valid project name before continuing!"}))
            return;
    }
    if (page == 3) {
        eProjDirName.SetText(wizards::WithBackslash(eProjectPath.Text()));
        g_projectNameAppended = false;
        if (Functions.empty() &&
            !forms::WarningYesNo("No custom functions have been created.  Do you want to continue?"))
            return;
    }
    if (page + 1 == kLastPage)
        btnNext.SetCaption("Finish");
    if (page == kLastPage)
        Finish();
    else
        nbWizard.SetPageIndex(page + 1);
}

void TfrmWizard::Finish()
{
    CreateSourceFile(OutputFileName(".c"));
    CreateDEFFile(OutputFileName(".def"));
    m_codeMsg.ShowModal();
    m_notes.ShowModal();
    Close();
}

std::string TfrmWizard::OutputFileName(const std::string& ending) const
{
    return wizards::WithBackslash(eProjectPath.Text()) + eProjectName.Text() + ending;
}

void TfrmWizard::btnBackClick()
{
    int page = nbWizard.PageIndex();
    if (page == 1)
        btnBack.SetEnabled(false);
    if (page == kLastPage)
        btnNext.SetCaption("&Next >");
    nbWizard.SetPageIndex(std::max(page - 1, 0));
}

void TfrmWizard::btnCancelClick()
{
    Close();
}

void TfrmWizard::FormClose()
{
}

void TfrmWizard::rCompilerTypesClick()
{
    CompilerType = rCompilerTypes.ItemIndex();
}

void TfrmWizard::eProjectNameKeyPress(char& key)
{
    m_projectFields.NameKeyPress(key);
}

void TfrmWizard::eProjectNameChange()
{
    m_projectFields.NameChange();
}

void TfrmWizard::eProjectPathChange()
{
    m_projectFields.PathChange();
}

void TfrmWizard::btnOpenDialogClick()
{
    std::string folder;
    if (forms::Ui().BrowseForFolder(forms::Application().Handle(), folder)) {
        std::string name = eProjectName.Text();
        eProjectPath.SetText(wizards::WithBackslash(folder) + name);
        // The path now ends in the name, so the next key replaces it.
        g_projectNameAppended = !name.empty();
    }
    eProjectName.SetFocus();
}

void TfrmWizard::btnAddFunctionClick()
{
    EditMode = false;
    m_functionInfo.ShowModal();
}

void TfrmWizard::btnEditFunctionClick()
{
    int selected = lbFunctionList.ItemIndex();
    if (selected < 0) {
        forms::ShowMessage("No function selected!");
        return;
    }
    std::string name = lbFunctionList.Item(selected);
    auto found = std::find_if(Functions.begin(), Functions.end(),
                              [&](const std::unique_ptr<TTBWFunction>& function) { return function->Name == name; });
    if (found == Functions.end())
        return;
    EditMode = true;
    EditIndex = static_cast<int>(found - Functions.begin());
    m_functionInfo.ShowModal();
}

void TfrmWizard::btnDeleteFunctionClick()
{
    int selected = lbFunctionList.ItemIndex();
    if (selected < 0)
        return;
    std::string name = lbFunctionList.Item(selected);
    auto found = std::find_if(Functions.begin(), Functions.end(),
                              [&](const std::unique_ptr<TTBWFunction>& function) { return function->Name == name; });
    if (found != Functions.end())
        Functions.erase(found);
    lbFunctionList.Delete(selected);
    SetButtonState();
}

void TfrmWizard::nbWizardPageChanged()
{
    if (nbWizard.ActivePage() == "Wizard3")
        eProjectName.SetFocus();
}

void TfrmWizard::SetButtonState()
{
    bool hasLines = lbFunctionList.Count() > 0;
    btnEditFunction.SetEnabled(hasLines);
    btnDeleteFunction.SetEnabled(hasLines);
}

void TfrmWizard::CreateSourceFile(const std::string& fileName)
{
    WriteAndList(fileName, AddinSourceText({eProjectName.Text(), CompilerType, &Functions}));
}

void TfrmWizard::CreateDEFFile(const std::string& fileName)
{
    WriteAndList(fileName, AddinDefinitionText({eProjectName.Text(), CompilerType, &Functions}));
}

void TfrmWizard::WriteAndList(const std::string& fileName, const std::string& text)
{
    if (wizards::WriteGeneratedFile(fileName, text, " already exists.  Replace file?", wizards::FormOutputPrompts()))
        m_codeMsg.mFileList.AddLine(fileName);
}

void TfrmWizard::GetTBWFuncPrototype(int index, std::string& name, std::string& text, int mode) const
{
    const TTBWFunction& function = *Functions.at(static_cast<size_t>(index));
    name = function.Name;
    if (mode == 1)
        text = FunctionDescriptor(function);
    else if (mode == 2)
        text = FunctionPrototype(function, CompilerType);
}

}
