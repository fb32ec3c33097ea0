#include "cmdins_lib.h"

#include "suitelink/binding/shared_code_folder.h"

CCmdInsLib g_cmdIns;

namespace {
const DWORD kFolderSize = 261;

const char* const kEntryNames[CCmdInsLib::kSlotCount] = {
    "CMDINSGetProducts", "CMDINSInitialization", "CMDINSObjectCreate", "CMDINSObjectRelease",
    "CMDINSShutdown",    "CMDINSazTowz",         "CMDINSwzToaz",
};

template <typename Pointer>
Pointer Entry(CCmdInsLib::Slot slot)
{
    return reinterpret_cast<Pointer>(reinterpret_cast<void*>(g_cmdIns.m_pfn[slot]));
}
}

void CCmdInsLib::Clear()
{
    m_nRefs = 0;
    m_hLib = nullptr;
    for (FARPROC& entry : m_pfn)
        entry = nullptr;
}

void CCmdInsLib::Unload()
{
    if (m_hLib != nullptr)
        FreeLibrary(m_hLib);
    Clear();
}

BOOL CCmdInsLib::Load()
{
    if (++m_nRefs > 1)
        return TRUE;
    m_hLib = LoadDll("CMDINS");
    if (m_hLib == nullptr) {
        Unload();
        return FALSE;
    }
    for (int slot = 0; slot < kSlotCount; slot++) {
        m_pfn[slot] = GetProcAddress(m_hLib, kEntryNames[slot]);
        if (m_pfn[slot] == nullptr) {
            MessageBoxA(nullptr, "Unable to load CMDINS DLL entry point.", "", MB_SYSTEMMODAL | MB_ICONERROR);
            Unload();
            return FALSE;
        }
    }
    return TRUE;
}

HINSTANCE CCmdInsLib::LoadDll(LPCSTR stem)
{
    return LoadCmdInsDll(stem, kFolderSize);
}

int StartCmdIns(HWND hwndLink, LPCSTR lang)
{
    if (!g_cmdIns.Load())
        return 0;
    auto initialization = Entry<PFN_CMDINSInitialization>(CCmdInsLib::kInitialization);
    return initialization != nullptr ? initialization(hwndLink, lang) : 0;
}

void StopCmdIns()
{
    auto shutdown = Entry<PFN_CMDINSShutdown>(CCmdInsLib::kShutdown);
    if (shutdown != nullptr)
        shutdown();
    if (g_cmdIns.m_nRefs != 0 && --g_cmdIns.m_nRefs > 0)
        return;
    g_cmdIns.Unload();
}

CMDINSRECORDER* CreateRecorder(int kind)
{
    auto create = Entry<PFN_CMDINSObjectCreate>(CCmdInsLib::kObjectCreate);
    return create != nullptr ? create(kind) : nullptr;
}

void ReleaseRecorder(CMDINSRECORDER* recorder)
{
    auto release = Entry<PFN_CMDINSObjectRelease>(CCmdInsLib::kObjectRelease);
    if (release != nullptr)
        release(recorder);
}
