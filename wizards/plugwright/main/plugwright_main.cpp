// plugwright: the extension project wizard.
#include "wizards/plugwright/plugwright_forms.h"

#include "forms/application.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    forms::Application().SetTitle("TPH Wizard");
    plugwright::TPlugwrightForms forms;
    forms.Create();
    forms::Application().Run();
    return 0;
}
