// The library's start and end inside the host.
#include "platform/boundary_guard.h"
#include "extensions/tracewell/app_table.h"
#include "extensions/tracewell/module_state.h"
#include "extensions/tracewell/shared_procs.h"

namespace {
void EndOpenDialog(HWND dialog)
{
    if (dialog)
        g_core.DBMEndDialog(dialog, 1);
}

BOOL AttachOrDetach(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        g_module = module;
        if (BindSharedCode())
            return TRUE;
        FreeSharedCode();
        return FALSE;
    case DLL_PROCESS_DETACH:
        // At the process's end the other libraries may be gone already.
        if (reserved)
            return TRUE;
        // A modeless dialog left open would run freed code at its next
        // message: both end here.
        EndOpenDialog(g_showTokensDialog);
        EndOpenDialog(g_sendTokenDialog);
        FreePidLibraries();
        FreeSharedCode();
        return TRUE;
    }
    return TRUE;
}
}

// A failing attach refuses the library instead of ending the host's process.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    return ZeroOnFailure([=] { return AttachOrDetach(module, reason, reserved); });
}
