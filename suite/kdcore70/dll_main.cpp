// Process attach registers the shared window classes; detach takes them back.
#include "window_classes.h"

BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, LPVOID processEnding)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        DisableThreadLibraryCalls(library);
        return RegisterSharedClasses(library);
    case DLL_PROCESS_DETACH:
        if (!processEnding)
            UnregisterSharedClasses(library);
        break;
    }
    return TRUE;
}
