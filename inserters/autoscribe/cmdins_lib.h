#pragma once
// CMDINS70, loaded only while commands are recorded: a reference count, the
// module handle and its seven entry points. Loaded when the count goes from 0
// to 1, freed when it returns to 0.
#include "suite/include/cmdins70.h"

class CCmdInsLib
{
public:
    // Bound by name in this order.
    enum Slot
    {
        kGetProducts,
        kInitialization,
        kObjectCreate,
        kObjectRelease,
        kShutdown,
        kAzTowz,
        kWzToaz,
        kSlotCount
    };

    // Static initialisation clears the one instance; nothing is freed at exit.
    ~CCmdInsLib() {}

    void Clear();
    void Unload();
    BOOL Load();
    // The command-inserter loading of the code inserters (plain name, then the
    // shared-code folder) with this program's 261-byte folder buffers.
    HINSTANCE LoadDll(LPCSTR stem);

    DWORD m_nRefs;
    HINSTANCE m_hLib;
    FARPROC m_pfn[kSlotCount];
};

extern CCmdInsLib g_cmdIns;

int StartCmdIns(HWND hwndLink, LPCSTR lang);
void StopCmdIns();
CMDINSRECORDER* CreateRecorder(int kind);
void ReleaseRecorder(CMDINSRECORDER* recorder);
