/*
 * Creates the windows before the application's Run; the wizard goes first because it is the main
 * form.
 */
#include "wizards/cellwright/cellwright_forms.h"

#include "forms/application.h"

namespace cellwright {

void TCellwrightForms::Create()
{
    forms::Application().CreateForm(frmWizard);
    forms::Application().CreateForm(frmFunctionInfo);
    forms::Application().CreateForm(frmCodeMsg);
    forms::Application().CreateForm(frmNotes);
}

}
