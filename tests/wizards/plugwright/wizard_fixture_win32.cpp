#include "tests/wizards/plugwright/wizard_fixture.h"

#include "forms/application.h"
#include "forms/file_helpers.h"

namespace plugwright {

const char kSharedCodeKey[] = "Software\\Brindle\\KDLegacy";
const char kLexaroKey[] = "Software\\Brindle\\Runetalk\\7\\PIDs\\Lexaro";
const char kVizmoraKey[] = "Software\\Brindle\\Runetalk\\7\\PIDs\\Vizmora";

WizardTest::WizardTest()
{
    char current[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, current);
    m_currentFolder = current;
    std::string bin = forms::ProgramFolder();
    // Only the first item of the list is the folder.
    registry.setString(HKEY_LOCAL_MACHINE, kSharedCodeKey, "7", bin.substr(0, bin.size() - 1) + ";C:\\other");
    registry.setString(HKEY_LOCAL_MACHINE, kLexaroKey, "US", bin + "lxcmds70.dll");
    registry.setString(HKEY_LOCAL_MACHINE, kVizmoraKey, "US", bin + "vzcmds70.dll");
}

WizardTest::~WizardTest()
{
    forms.reset();
    ::SetCurrentDirectoryA(m_currentFolder.c_str());
}

void WizardTest::Start()
{
    forms = std::make_unique<TPlugwrightForms>();
    wizard = &forms->frmWizard;
    options = &forms->frmMenuOptions;
    for (forms::TForm* form : std::initializer_list<forms::TForm*>{&forms->frmWizard, &forms->frmReadme,
                                                                  &forms->frmMenuOptions, &forms->FrmCode})
        form->Create();
    wizard->Show();
}

void WizardTest::Type(forms::TEdit& edit, const std::string& keys)
{
    for (char key : keys)
        edit.TypeKey(key);
}

void WizardTest::PassProjectPage(const std::string& folder, const std::string& name)
{
    wizard->btnNext.Click();
    wizard->btnNext.Click();
    wizard->edProjPath.SetText(folder);
    Type(wizard->edProjName, name);
    if (!forms::DirectoryExists(wizard->edProjPath.Text()))
        ui.Answer(IDYES);
    wizard->btnNext.Click();
    ASSERT_EQ(wizard->nbWizard.PageIndex(), 3);
}

void WizardTest::PassChoices(int application, bool addItems)
{
    wizard->rgrpApp.ClickItem(application);
    wizard->btnNext.Click();
    wizard->rgrpAdd.ClickItem(addItems ? 0 : 1);
    wizard->btnNext.Click();
}

void WizardTest::AddItem(std::function<void(TfrmMenuOptions&)> fill)
{
    ui.WhenShown("frmMenuOptions", [fill](forms::TForm& form) {
        auto& dialog = static_cast<TfrmMenuOptions&>(form);
        fill(dialog);
        dialog.btnOK.Click();
    });
    wizard->btnAdd.Click();
}

}
