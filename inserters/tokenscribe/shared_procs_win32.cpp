#include "inserters/tokenscribe/shared_procs.h"

#include "suitelink/binding/shared_binding.h"
#include "suitelink/binding/shared_code_folder.h"

SHAREDPROCS g_shared;
HINSTANCE g_cmdInsLibrary;
HINSTANCE g_kdcoreLibrary;
HINSTANCE g_rtlibLibrary;

namespace {

const ProcBinding kKdcoreBindings[] = {
    PROC_BINDING(g_shared, KutlFindParams),     PROC_BINDING(g_shared, KutlAllocTaskParam),
    PROC_BINDING(g_shared, KshSharedMsg),       PROC_BINDING(g_shared, K6wzToaz),
    PROC_BINDING(g_shared, K6azTowz),           PROC_BINDING(g_shared, KmbMsgBox),
    PROC_BINDING(g_shared, KfsPathSplit),       PROC_BINDING(g_shared, DBMIsDialogMessage),
    PROC_BINDING(g_shared, DBMDialogBoxParam),  PROC_BINDING(g_shared, DBMDefDlgProc),
    PROC_BINDING(g_shared, DBMEndDialog),
};

const ProcBinding kRtlibBindings[] = {
    PROC_BINDING(g_shared, KpidCommandGetName),         PROC_BINDING(g_shared, KpidCommandFindByName),
    PROC_BINDING(g_shared, KpidCommandFindByID),        PROC_BINDING(g_shared, KpidCommandRelease),
    PROC_BINDING(g_shared, KpidParamEnumGetValue),      PROC_BINDING(g_shared, KpidParamEnumGetName),
    PROC_BINDING(g_shared, KpidParamEnumCount),         PROC_BINDING(g_shared, KpidParamGetName),
    PROC_BINDING(g_shared, KpidParamFindByOrdinal),     PROC_BINDING(g_shared, KpidCommandGetParamCount),
    PROC_BINDING(g_shared, KpidCommandGetType),         PROC_BINDING(g_shared, KpidParamGetType),
    PROC_BINDING(g_shared, KpidParamEnumFindByOrdinal), PROC_BINDING(g_shared, KpidLibraryGetName),
    PROC_BINDING(g_shared, KpidCommandGetID),           PROC_BINDING(g_shared, KmacCommandInserter),
    PROC_BINDING(g_shared, KpidLibraryLoad),            PROC_BINDING(g_shared, KpidParamGetFlags),
};

}

BOOL BindSharedCode()
{
    g_cmdInsLibrary = LoadCmdInsDll("CMDINS");
    if (g_cmdInsLibrary == nullptr)
        return FALSE;
    // Found by plain name: the command-inserter library imports both.
    g_kdcoreLibrary = BindLibraryByName("KDCORE70", kKdcoreBindings);
    g_rtlibLibrary = g_kdcoreLibrary != nullptr ? BindLibraryByName("RTLIB70", kRtlibBindings) : nullptr;
    if (g_rtlibLibrary == nullptr) {
        FreeSharedCode();
        return FALSE;
    }
    return TRUE;
}

void FreeSharedCode()
{
    if (g_cmdInsLibrary != nullptr)
        FreeLibrary(g_cmdInsLibrary);
    g_cmdInsLibrary = nullptr;
    FreeBoundLibrary(g_rtlibLibrary, kRtlibBindings);
    FreeBoundLibrary(g_kdcoreLibrary, kKdcoreBindings);
}
