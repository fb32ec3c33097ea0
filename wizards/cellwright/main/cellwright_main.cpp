// cellwright: the spreadsheet add-in wizard. No title is set, so message
// boxes carry the program's name.
#include "wizards/cellwright/cellwright_forms.h"

#include "forms/application.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    cellwright::TCellwrightForms forms;
    forms.Create();
    forms::Application().Run();
    return 0;
}
