#pragma once
// The program's four forms, in the order they are created; the wizard is
// the main form.
#include "wizards/cellwright/closing_forms.h"
#include "wizards/cellwright/function_info_form.h"
#include "wizards/cellwright/wizard_form.h"

namespace cellwright {

struct TCellwrightForms
{
    TfrmWizard frmWizard{frmFunctionInfo, frmCodeMsg, frmNotes};
    TfrmFunctionInfo frmFunctionInfo{frmWizard};
    TfrmCodeMsg frmCodeMsg;
    TfrmNotes frmNotes;

    // Creates the windows, the wizard first.
    void Create();
};

}
