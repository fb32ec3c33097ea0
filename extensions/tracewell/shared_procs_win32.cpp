#include "extensions/tracewell/shared_procs.h"

#include "suitelink/binding/shared_binding.h"

RtlibProcs g_rtlib = {};

namespace {
HMODULE g_kdcoreLibrary = nullptr;
HMODULE g_rtlibLibrary = nullptr;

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
    g_kdcoreLibrary = BindCoreProcs();
    if (!g_kdcoreLibrary)
        return FALSE;
    g_rtlibLibrary = BindLibraryByName(RTLIB70_DLL, kRtlibBindings);
    return g_rtlibLibrary != nullptr;
}

void FreeSharedCode()
{
    FreeBoundLibrary(g_rtlibLibrary, kRtlibBindings);
    FreeCoreProcs(g_kdcoreLibrary);
}
