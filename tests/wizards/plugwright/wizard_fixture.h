#pragma once
// The program's four forms, created as the program creates them but with
// no main form (closing the wizard must not end the test program), the
// registry pointing at the stand-ins beside the test program, and the
// scripted UI seam in place. A scratch folder of the test's own holds what
// the wizard writes.
#include "wizards/plugwright/plugwright_forms.h"

#include "forms/testing/scripted_ui.h"
#include "tests/support/file_text.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace plugwright {

extern const char kSharedCodeKey[];
extern const char kLexaroKey[];
extern const char kVizmoraKey[];

class WizardTest : public ::testing::Test
{
protected:
    // The registry names the stand-ins; Start shows the wizard.
    WizardTest();
    ~WizardTest() override;

    void Start();
    // Types keys into an edit as the user does.
    static void Type(forms::TEdit& edit, const std::string& keys);
    // From page 0 to page 3, the project in folder (created when missing).
    void PassProjectPage(const std::string& folder, const std::string& name);
    // From page 3 on with this application and add choice, to the next
    // page after page 4.
    void PassChoices(int application, bool addItems);
    // Adds an item through the editor, as the user does: the fields filled
    // by fill, then OK.
    void AddItem(std::function<void(TfrmMenuOptions&)> fill);

    RegistryFixture registry;
    forms::ScriptedUi ui;
    ScratchFolder scratch;
    std::unique_ptr<TPlugwrightForms> forms;
    TfrmWizard* wizard = nullptr;
    TfrmMenuOptions* options = nullptr;

private:
    std::string m_currentFolder;
};

}
