#include "framework_fixture.h"

#include <shlwapi.h>

CWinApp& FrameworkApp()
{
    static CWinApp app("FrameworkTests");
    static bool ready = false;
    if (!ready) {
        app.SetRegistryKey("QDV");
        ready = true;
    }
    return app;
}

void ClearFrameworkProfile()
{
    SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\QDV\\FrameworkTests");
}
