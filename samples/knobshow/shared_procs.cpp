#include "shared_procs.h"

#include "inserters/suitebind/shared_code_folder.h"

#include <cstddef>
#include <cstring>

SHAREDPROCS g_shared;
HINSTANCE g_kdcoreLibrary;
char szSharedCodePath[260];

namespace {

struct Binding
{
    const char* name;
    size_t offset;  // of its function pointer in SHAREDPROCS
};

#define KDCORE(name) {#name, offsetof(SHAREDPROCS, name)}

const Binding kBindings[] = {
    KDCORE(K6wzToaz), KDCORE(K6azTowz), KDCORE(DBMEndDialog), KDCORE(DBMCreateDialogParam),
    KDCORE(DBMDialogBoxParam), KDCORE(DBMCenterWindow), KDCORE(DBMPositionWindow), KDCORE(DBMDefDlgProc),
    KDCORE(DBMIsDialogMessage), KDCORE(DBMSetPopupMenu), KDCORE(DBMInsertPopupMenuItem), KDCORE(KmbMsgBox),
    KDCORE(ClrRGBtoHLS), KDCORE(ClrHLStoRGB), KDCORE(KutlFindParams), KDCORE(KutlAllocTaskParam),
};

#undef KDCORE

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
    for (const Binding& binding : kBindings) {
        FARPROC entry = GetProcAddress(g_kdcoreLibrary, binding.name);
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
    if (g_kdcoreLibrary != nullptr)
        FreeLibrary(g_kdcoreLibrary);
    g_kdcoreLibrary = nullptr;
    g_shared = SHAREDPROCS();
    szSharedCodePath[0] = '\0';
}
