#include "extensions/tracewell/shared_procs.h"

#include "extensions/protocol/shared_binding.h"

RtlibProcs g_rtlib = {};

namespace {
HMODULE g_kdcoreLibrary = nullptr;
HMODULE g_rtlibLibrary = nullptr;

const ProcBinding kKdcoreBindings[] = {
    PROC_BINDING(g_core, KpidThetaCreate),
    PROC_BINDING(g_core, KpidDynaThetaAdd),
    PROC_BINDING(g_core, KpidDynaThetaListGetTempID),
    PROC_BINDING(g_core, KpidThetaDestroy),
    PROC_BINDING(g_core, K6wzToaz),
    PROC_BINDING(g_core, K6azTowz),
    PROC_BINDING(g_core, DBMEndDialog),
    PROC_BINDING(g_core, DBMCreateDialogParam),
    PROC_BINDING(g_core, DBMPositionWindow),
    PROC_BINDING(g_core, DBMDefDlgProc),
    PROC_BINDING(g_core, KpidMenuCreatePopup),
    PROC_BINDING(g_core, KpidMenuItemAppend),
    PROC_BINDING(g_core, kwstrlen),
};

const ProcBinding kRtlibBindings[] = {
    PROC_BINDING(g_rtlib, KpidCommandFindByID),
    PROC_BINDING(g_rtlib, KpidCommandFindByName),
    PROC_BINDING(g_rtlib, KpidCommandGetID),
    PROC_BINDING(g_rtlib, KpidCommandGetName),
    PROC_BINDING(g_rtlib, KpidCommandGetParamCount),
    PROC_BINDING(g_rtlib, KpidParamFindByOrdinal),
    PROC_BINDING(g_rtlib, KpidParamGetType),
    PROC_BINDING(g_rtlib, KpidParamGetFlags),
};
}

BOOL BindSharedCode()
{
    g_kdcoreLibrary = BindLibraryByName(KDCORE70_DLL, kKdcoreBindings);
    if (!g_kdcoreLibrary)
        return FALSE;
    g_rtlibLibrary = BindLibraryByName(RTLIB70_DLL, kRtlibBindings);
    return g_rtlibLibrary != nullptr;
}

void FreeSharedCode()
{
    FreeBoundLibrary(g_rtlibLibrary, kRtlibBindings);
    FreeBoundLibrary(g_kdcoreLibrary, kKdcoreBindings);
}
