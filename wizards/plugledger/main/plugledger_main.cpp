// plugledger: edits the word processor's and the presentation program's
// lists of extension libraries.
#include "wizards/plugledger/mainform.h"

#include "forms/application.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    forms::Application().SetTitle("Third Party Registry Information");
    plugledger::TfrmZuzOzu frmZuzOzu;
    forms::Application().CreateForm(frmZuzOzu);
    frmZuzOzu.FormCreate();
    forms::Application().Run();
    return 0;
}
