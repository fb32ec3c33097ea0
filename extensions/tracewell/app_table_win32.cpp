#include "extensions/tracewell/app_table.h"

#include "extensions/tracewell/module_state.h"
#include "extensions/tracewell/pid_library.h"
#include "extensions/tracewell/resource.h"
#include "suite/include/kdcore70.h"
#include "suite/include/rtlib70.h"

#include <cstring>

APPENTRY g_apps[kMostApplications] = {};
int g_appCount = 0;

namespace {
// Names are compared byte for byte: lstrcmpA follows the locale's sort and
// takes "Lexaro" followed by a soft hyphen for "Lexaro".
bool SameName(LPCSTR first, LPCSTR second)
{
    return std::strcmp(first, second) == 0;
}

// The atom's name is read with this limit: at most 38 characters.
const int kAtomNameLimit = 39;

struct PidKey
{
    const char* application;
    const char* key;
};

const PidKey kPidKeys[] = {
    {"Lexaro", KPID_PIDS_KEY "\\Lexaro"},
    {"Vizmora", KPID_PIDS_KEY "\\Vizmora"},
};
}

int FindAppByAtom(WORD atom)
{
    for (int i = 0; i < g_appCount; ++i)
        if (g_apps[i].wAtom == atom)
            return i;
    return -1;
}

int FindAppByName(LPCSTR name)
{
    for (int i = 0; i < g_appCount; ++i)
        if (SameName(g_apps[i].szName, name))
            return i;
    return -1;
}

void RecordApplication(WORD atom)
{
    if (g_appCount >= kMostApplications)
        return;
    APPENTRY& entry = g_apps[g_appCount];
    entry = APPENTRY();
    entry.wAtom = atom;
    char name[kAtomNameLimit] = "";
    GlobalGetAtomNameA(atom, name, sizeof name);
    lstrcpynA(entry.szName, name, sizeof entry.szName);
    if (g_sendTokenDialog)
        SendDlgItemMessageA(g_sendTokenDialog, IDC_APPLICATION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    for (const PidKey& pid : kPidKeys)
        if (SameName(name, pid.application))
            entry.hPidLibrary = LoadPidLibrary(pid.key, KD_LANG_US);
    ++g_appCount;
}

void FreePidLibraries()
{
    for (int i = 0; i < g_appCount; ++i)
        if (g_apps[i].hPidLibrary) {
            FreeLibrary(g_apps[i].hPidLibrary);
            g_apps[i].hPidLibrary = nullptr;
        }
}
