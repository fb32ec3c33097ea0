/*
 * Brings up the wizard for a test and plays the user's part in it, typing, clicking and answering
 * through the scripted UI. The constructor creates all four forms before showing the wizard, so
 * its pages can open the others. Scratch folders are made under the temp path and deleted with
 * their contents by the destructor.
 */
#include "wizard_fixture.h"

#include "forms/file_helpers.h"

#include <shellapi.h>

#include <cstdio>

namespace cellwright {

ScratchFolder::ScratchFolder()
{
    static int made = 0;
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    // The process id and the counter keep folders apart between test programs and within one.
    m_path = std::string(temp) + "cellwright_tests_" + std::to_string(::GetCurrentProcessId()) + "_" +
             std::to_string(++made);
    ::CreateDirectoryA(m_path.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder()
{
    // The shell reads a list of paths ended by two nulls; c_str() supplies the second.
    std::string from = m_path + std::string(1, '\0');
    SHFILEOPSTRUCTA remove = {};
    remove.wFunc = FO_DELETE;
    remove.pFrom = from.c_str();
    remove.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    ::SHFileOperationA(&remove);
}

std::string ReadFile(const std::string& path)
{
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return text;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, read);
    std::fclose(file);
    return text;
}

void WriteFile(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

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
    // Queued only when needed, since a leftover answer would go to a later box.
    if (!forms::DirectoryExists(wizard.eProjectPath.Text()))
        ui.Answer(IDYES);
    wizard.btnNext.Click();
    ASSERT_EQ(wizard.nbWizard.PageIndex(), 3);
}

void WizardTest::AddFunction(const std::string& name)
{
    // Set before the click, which shows the dialog; the name is captured by value.
    ui.WhenShown("frmFunctionInfo", [this, name](forms::TForm&) {
        dialog.eFunctionName.SetText(name);
        dialog.btnOK.Click();
    });
    wizard.btnAddFunction.Click();
}

}
