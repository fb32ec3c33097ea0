#pragma once
// The shared code tracewell binds at attach: the kdcore70 entries both
// extensions use (g_core, suitelink/binding/shared_core.h) and the command
// and parameter look-ups of rtlib70.
#include "suitelink/binding/shared_core.h"
#include "suite/include/rtlib70.h"

struct RtlibProcs
{
    PFN_KpidCommandFindByID KpidCommandFindByID;
    PFN_KpidCommandFindByName KpidCommandFindByName;
    PFN_KpidCommandGetID KpidCommandGetID;
    PFN_KpidCommandGetName KpidCommandGetName;
    PFN_KpidCommandGetParamCount KpidCommandGetParamCount;
    PFN_KpidParamFindByOrdinal KpidParamFindByOrdinal;
    PFN_KpidParamGetType KpidParamGetType;
    PFN_KpidParamGetFlags KpidParamGetFlags;
};

extern RtlibProcs g_rtlib;

// Loads kdcore70.dll, then rtlib70.dll, by plain name and binds every entry.
// FALSE when a library or an entry is missing; what was loaded stays until
// FreeSharedCode.
BOOL BindSharedCode();
// Frees rtlib70 and kdcore70, each only when loaded; safe to call twice.
void FreeSharedCode();
