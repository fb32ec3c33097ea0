/*
 * Fills g_shared from two libraries, handing BindLibraryByName one table of members for each. The
 * Rtlib table is tried only after the Kdcore one has given a library handle.
 */
#include "inserters/autoscribe/shared_procs.h"

#include "inserters/autoscribe/autoscribe_state.h"
#include "suitelink/binding/shared_binding.h"

SHAREDPROCS g_shared = {};

namespace {
const ProcBinding kKdcoreBindings[] = {
    PROC_BINDING(g_shared, KshSharedMsg), PROC_BINDING(g_shared, DBMIsDialogMessage),
    PROC_BINDING(g_shared, K6wzToaz),     PROC_BINDING(g_shared, K6azTowz),
    PROC_BINDING(g_shared, KshSystemTimeStamp),
};

const ProcBinding kRtlibBindings[] = {
    PROC_BINDING(g_shared, KmacCommandInserter),     PROC_BINDING(g_shared, KmacCommandInserterClose),
    PROC_BINDING(g_shared, KpidLibraryFree),         PROC_BINDING(g_shared, KpidCommandRelease),
    PROC_BINDING(g_shared, KpidParamEnumGetValue),   PROC_BINDING(g_shared, KpidParamEnumFindByName),
    PROC_BINDING(g_shared, KpidParamFindByOrdinal),  PROC_BINDING(g_shared, KpidCommandFindByName),
    PROC_BINDING(g_shared, KpidLibraryLoad),
};
}

BOOL BindSharedProcs()
{
    hKdcore = BindLibraryByName("Kdcore70.dll", kKdcoreBindings);
    if (hKdcore == nullptr)
        return FALSE;
    // When this gives null the function returns FALSE, with hKdcore still set from the step
    // before.
    hRtlib = BindLibraryByName("Rtlib70.Dll", kRtlibBindings);
    return hRtlib != nullptr;
}
