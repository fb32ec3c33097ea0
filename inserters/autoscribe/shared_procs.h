#pragma once
// The fourteen shared-code entry points autoscribe binds at start, and the
// binding itself.
#include "suite/include/kdcore70.h"
#include "suite/include/rtlib70.h"

struct SHAREDPROCS
{
    // kdcore70
    PFN_KshSharedMsg KshSharedMsg;
    PFN_DBMIsDialogMessage DBMIsDialogMessage;
    PFN_K6wzToaz K6wzToaz;
    PFN_K6azTowz K6azTowz;
    PFN_KshSystemTimeStamp KshSystemTimeStamp;  // bound, never called
    // rtlib70
    PFN_KmacCommandInserter KmacCommandInserter;
    PFN_KmacCommandInserterClose KmacCommandInserterClose;  // bound, never called
    PFN_KpidLibraryFree KpidLibraryFree;
    PFN_KpidCommandRelease KpidCommandRelease;
    PFN_KpidParamEnumGetValue KpidParamEnumGetValue;
    PFN_KpidParamEnumFindByName KpidParamEnumFindByName;
    PFN_KpidParamFindByOrdinal KpidParamFindByOrdinal;
    PFN_KpidCommandFindByName KpidCommandFindByName;
    PFN_KpidLibraryLoad KpidLibraryLoad;
};

extern SHAREDPROCS g_shared;

// Loads "Kdcore70.dll" and "Rtlib70.Dll" into hKdcore and hRtlib and binds
// the fourteen names in order; the first missing library or name gives FALSE
// (a library lacking a name is freed again, its entry points cleared).
BOOL BindSharedProcs();
