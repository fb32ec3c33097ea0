#include "command_inserter.h"

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
        SetInserterModule(module);
    // At process exit the windows go with the process.
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr)
        CloseInserterOnUnload();
    return TRUE;
}
