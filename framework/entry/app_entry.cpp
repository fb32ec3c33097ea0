// The program's entry: the one application object does the rest.
#include "framework/win_app.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    app->m_hInstance = instance;
    app->m_lpCmdLine = commandLine;
    if (!app->InitInstance())
        return 0;
    return app->Run();
}
