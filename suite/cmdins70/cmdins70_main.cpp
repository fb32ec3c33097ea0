#include "recorder.h"

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        RegisterRecorderClass(module);
    if (reason == DLL_PROCESS_DETACH)
        UnregisterRecorderClass(module);
    return TRUE;
}
