#include "tests/wizards/cellwright/wizard_fixture.h"

#include "forms/file_helpers.h"

namespace cellwright {

WizardTest::WizardTest()
{
    for (forms::TForm* form : std::initializer_list<forms::TForm*>{&forms.frmWizard, &forms.frmFunctionInfo,
                                                                  &forms.frmCodeMsg, &forms.frmNotes})
        form->Create();
    wizard.Show();
}

void WizardTest::TypeName(const std::string& keys)
{
    for (char key : keys)
        wizard.eProjectName.TypeKey(key);
}

void WizardTest::PassProjectPage(const std::string& path, const std::string& name)
{
    wizard.btnNext.Click();
    wizard.btnNext.Click();
    wizard.eProjectPath.SetText(path);
    TypeName(name);
    if (!forms::DirectoryExists(wizard.eProjectPath.Text()))
        ui.Answer(IDYES);
    wizard.btnNext.Click();
    ASSERT_EQ(wizard.nbWizard.PageIndex(), 3);
}

void WizardTest::AddFunction(const std::string& name)
{
    ui.WhenShown("frmFunctionInfo", [this, name](forms::TForm&) {
        dialog.eFunctionName.SetText(name);
        dialog.btnOK.Click();
    });
    wizard.btnAddFunction.Click();
}

}
