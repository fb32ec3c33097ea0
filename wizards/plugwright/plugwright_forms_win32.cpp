#include "wizards/plugwright/plugwright_forms.h"

#include "forms/application.h"

namespace plugwright {

void TPlugwrightForms::Create()
{
    forms::Application().CreateForm(frmWizard);
    forms::Application().CreateForm(frmReadme);
    forms::Application().CreateForm(frmMenuOptions);
    forms::Application().CreateForm(FrmCode);
}

}
