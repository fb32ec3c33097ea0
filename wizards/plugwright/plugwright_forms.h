#pragma once
// The program's four forms, in the order they are created; the wizard is
// the main form.
#include "wizards/plugwright/closing_forms.h"
#include "wizards/plugwright/menu_options_form.h"
#include "wizards/plugwright/wizard_form.h"

namespace plugwright {

struct TPlugwrightForms
{
    TfrmWizard frmWizard{frmMenuOptions, frmReadme, FrmCode};
    TfrmReadme frmReadme;
    TfrmMenuOptions frmMenuOptions{frmWizard};
    TFrmCode FrmCode;

    // Creates the windows, the wizard first.
    void Create();
};

}
