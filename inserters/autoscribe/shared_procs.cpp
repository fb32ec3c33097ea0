/*
 * Loads two libraries at run time and fills the g_shared table with their entry points, which are
 * then called through its pointers. The table starts out all null and BindSharedProcs has to
 * return TRUE before it is used, since a failure leaves some entries null.
 */
#include "shared_procs.h"

#include "autoscribe_state.h"

SHAREDPROCS g_shared = {};

namespace {
template <typename Pointer>
bool Bind(HINSTANCE library, const char* name, Pointer& pointer)
{
    // GetProcAddress gives only an address; the type deduced from the g_shared member decides the
    // signature that calls through it use.
    pointer = reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return pointer != nullptr;
}
}

BOOL BindSharedProcs()
{
    hKdcore = LoadLibraryA("Kdcore70.dll");
    if (hKdcore == nullptr)
        return FALSE;
    // The chain stops at the first name not found, so Rtlib70.Dll is loaded only once these five
    // are bound.
    if (!Bind(hKdcore, "KshSharedMsg", g_shared.KshSharedMsg) ||
        !Bind(hKdcore, "DBMIsDialogMessage", g_shared.DBMIsDialogMessage) ||
        !Bind(hKdcore, "K6wzToaz", g_shared.K6wzToaz) || !Bind(hKdcore, "K6azTowz", g_shared.K6azTowz) ||
        !Bind(hKdcore, "KshSystemTimeStamp", g_shared.KshSystemTimeStamp))
        return FALSE;
    hRtlib = LoadLibraryA("Rtlib70.Dll");
    if (hRtlib == nullptr)
        return FALSE;
    return Bind(hRtlib, "KmacCommandInserter", g_shared.KmacCommandInserter) &&
           Bind(hRtlib, "KmacCommandInserterClose", g_shared.KmacCommandInserterClose) &&
           Bind(hRtlib, "KpidLibraryFree", g_shared.KpidLibraryFree) &&
           Bind(hRtlib, "KpidCommandRelease", g_shared.KpidCommandRelease) &&
           Bind(hRtlib, "KpidParamEnumGetValue", g_shared.KpidParamEnumGetValue) &&
           Bind(hRtlib, "KpidParamEnumFindByName", g_shared.KpidParamEnumFindByName) &&
           Bind(hRtlib, "KpidParamFindByOrdinal", g_shared.KpidParamFindByOrdinal) &&
           Bind(hRtlib, "KpidCommandFindByName", g_shared.KpidCommandFindByName) &&
           Bind(hRtlib, "KpidLibraryLoad", g_shared.KpidLibraryLoad);
}
