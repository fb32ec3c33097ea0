#include "shared_procs.h"

#include "inserters/suitebind/shared_code_folder.h"

#include <cstddef>
#include <cstring>

SHAREDPROCS g_shared;
HINSTANCE g_cmdInsLibrary;
HINSTANCE g_kdcoreLibrary;
HINSTANCE g_rtlibLibrary;

namespace {

struct Binding
{
    HINSTANCE* library;
    const char* name;
    size_t offset;  // of its function pointer in SHAREDPROCS
};

#define KDCORE(name) {&g_kdcoreLibrary, #name, offsetof(SHAREDPROCS, name)}
#define RTLIB(name) {&g_rtlibLibrary, #name, offsetof(SHAREDPROCS, name)}

const Binding kBindings[] = {
    KDCORE(KutlFindParams), KDCORE(KutlAllocTaskParam), KDCORE(KshSharedMsg), KDCORE(K6wzToaz),
    KDCORE(K6azTowz), KDCORE(KmbMsgBox), KDCORE(KfsPathSplit), KDCORE(DBMIsDialogMessage),
    KDCORE(DBMDialogBoxParam), KDCORE(DBMDefDlgProc), KDCORE(DBMEndDialog),
    RTLIB(KpidCommandGetName), RTLIB(KpidCommandFindByName), RTLIB(KpidCommandFindByID),
    RTLIB(KpidCommandRelease), RTLIB(KpidParamEnumGetValue), RTLIB(KpidParamEnumGetName),
    RTLIB(KpidParamEnumCount), RTLIB(KpidParamGetName), RTLIB(KpidParamFindByOrdinal),
    RTLIB(KpidCommandGetParamCount), RTLIB(KpidCommandGetType), RTLIB(KpidParamGetType),
    RTLIB(KpidParamEnumFindByOrdinal), RTLIB(KpidLibraryGetName), RTLIB(KpidCommandGetID),
    RTLIB(KmacCommandInserter), RTLIB(KpidLibraryLoad), RTLIB(KpidParamGetFlags),
};

#undef KDCORE
#undef RTLIB

void Free(HINSTANCE& library)
{
    if (library != nullptr)
        FreeLibrary(library);
    library = nullptr;
}

}

BOOL BindSharedCode()
{
    g_cmdInsLibrary = LoadCmdInsDll("CMDINS");
    if (g_cmdInsLibrary == nullptr)
        return FALSE;
    // Found by plain name: the command-inserter library imports both.
    g_kdcoreLibrary = LoadLibraryA("KDCORE70");
    g_rtlibLibrary = g_kdcoreLibrary != nullptr ? LoadLibraryA("RTLIB70") : nullptr;
    if (g_rtlibLibrary == nullptr) {
        FreeSharedCode();
        return FALSE;
    }
    for (const Binding& binding : kBindings) {
        FARPROC entry = GetProcAddress(*binding.library, binding.name);
        if (entry == nullptr) {
            FreeSharedCode();
            return FALSE;
        }
        std::memcpy(reinterpret_cast<char*>(&g_shared) + binding.offset, &entry, sizeof entry);
    }
    return TRUE;
}

void FreeSharedCode()
{
    Free(g_cmdInsLibrary);
    Free(g_rtlibLibrary);
    Free(g_kdcoreLibrary);
    g_shared = SHAREDPROCS();
}
