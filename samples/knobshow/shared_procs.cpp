#include "samples/knobshow/shared_procs.h"

#include "suitelink/binding/shared_binding.h"
#include "suitelink/binding/shared_code_folder.h"

SHAREDPROCS g_shared;
HINSTANCE g_kdcoreLibrary;
char szSharedCodePath[260];

namespace {

const ProcBinding kBindings[] = {
    PROC_BINDING(g_shared, K6wzToaz),               PROC_BINDING(g_shared, K6azTowz),
    PROC_BINDING(g_shared, DBMEndDialog),           PROC_BINDING(g_shared, DBMCreateDialogParam),
    PROC_BINDING(g_shared, DBMDialogBoxParam),      PROC_BINDING(g_shared, DBMCenterWindow),
    PROC_BINDING(g_shared, DBMPositionWindow),      PROC_BINDING(g_shared, DBMDefDlgProc),
    PROC_BINDING(g_shared, DBMIsDialogMessage),     PROC_BINDING(g_shared, DBMSetPopupMenu),
    PROC_BINDING(g_shared, DBMInsertPopupMenuItem), PROC_BINDING(g_shared, KmbMsgBox),
    PROC_BINDING(g_shared, ClrRGBtoHLS),            PROC_BINDING(g_shared, ClrHLStoRGB),
    PROC_BINDING(g_shared, KutlFindParams),         PROC_BINDING(g_shared, KutlAllocTaskParam),
};

// Only from the shared-code folder: knobshow makes no plain-name attempt.
HINSTANCE LoadSharedCore()
{
    char folder[kSharedFolderSize] = "";
    HINSTANCE library = LoadFromSharedCodeFolder(KDCORE70_DLL, kSharedFolderSize, folder);
    if (library != nullptr) {
        lstrcpyA(szSharedCodePath, folder);
        lstrcatA(szSharedCodePath, "\\");
        lstrcatA(szSharedCodePath, KDCORE70_DLL);
    }
    return library;
}

}

BOOL BindSharedCode()
{
    g_kdcoreLibrary = LoadSharedCore();
    if (g_kdcoreLibrary == nullptr)
        return FALSE;
    if (!BindLoadedLibrary(g_kdcoreLibrary, kBindings)) {
        FreeSharedCode();
        return FALSE;
    }
    return TRUE;
}

void FreeSharedCode()
{
    FreeBoundLibrary(g_kdcoreLibrary, kBindings);
    szSharedCodePath[0] = '\0';
}
