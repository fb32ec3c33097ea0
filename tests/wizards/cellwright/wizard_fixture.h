#pragma once
// The program's four forms, created as the program creates them but with
// no main form (closing the wizard must not end the test program), the
// wizard shown, and the scripted UI seam in place. A scratch folder of the
// test's own holds what the wizard writes.
#include "cellwright_forms.h"

#include "forms/testing/scripted_ui.h"

#include <gtest/gtest.h>

#include <string>

namespace cellwright {

// A folder of the test's own in the temporary folder, removed with all it holds.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // No trailing backslash.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

class WizardTest : public ::testing::Test
{
protected:
    WizardTest();

    // Types the project name key by key, as the user does.
    void TypeName(const std::string& keys);
    // Pages 0 to 2 with this path and name (the path's folder exists).
    void PassProjectPage(const std::string& path, const std::string& name);
    // Adds a function through the dialog as the user does: name, then OK.
    void AddFunction(const std::string& name);

    forms::ScriptedUi ui;
    TCellwrightForms forms;
    TfrmWizard& wizard = forms.frmWizard;
    TfrmFunctionInfo& dialog = forms.frmFunctionInfo;
    ScratchFolder scratch;
};

}
