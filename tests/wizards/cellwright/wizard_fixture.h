#pragma once
// The program's four forms, created as the program creates them but with
// no main form (closing the wizard must not end the test program), the
// wizard shown, and the scripted UI seam in place. A scratch folder of the
// test's own holds what the wizard writes.
#include "wizards/cellwright/cellwright_forms.h"

#include "forms/testing/scripted_ui.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace cellwright {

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
