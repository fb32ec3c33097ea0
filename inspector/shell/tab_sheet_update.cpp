// "&Update Now" and "&Auto Update": the running word processor saves its
// document to a temporary file over DDE, and the sheet opens that file.
#include "tab_sheet.h"

#include "framework/menu.h"
#include "platform/boundary_guard.h"

#include <ddeml.h>

#include <algorithm>
#include <cstring>

namespace {
constexpr UINT_PTR UPDATE_TIMER_ID = 0x6543;
// How long the word processor may take to save before the request counts as failed.
constexpr DWORD SAVE_TIMEOUT_MS = 30000;
constexpr size_t COMMAND_SIZE = 520;

struct MacroService
{
    LPCSTR service;
    LPCSTR topic;
};
// Tried in order: the current word processor, then the older one.
const MacroService MACRO_SERVICES[] = {{"LXWin7_Macros", "RT7Commands"}, {"LXWin60_Macros", "Commands"}};

HDDEDATA CALLBACK DdeCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    return nullptr;
}

HCONV Connect(DWORD instance, const MacroService& macros)
{
    HSZ service = DdeCreateStringHandleA(instance, macros.service, CP_WINANSI);
    HSZ topic = DdeCreateStringHandleA(instance, macros.topic, CP_WINANSI);
    HCONV conversation = DdeConnect(instance, service, topic, nullptr);
    DdeFreeStringHandle(instance, service);
    DdeFreeStringHandle(instance, topic);
    return conversation;
}

// The macro language has no escape inside a string: a path with a double
// quote (only a crafted TMP gives one) would end it early and add macro text.
bool BuildFileSaveCommand(const CString& path, char (&command)[COMMAND_SIZE])
{
    if (std::strchr(path, '"') != nullptr)
        return false;
    CString text = "FileSave(\"" + path + "\"; Overwrite: Yes!)";
    if (static_cast<size_t>(text.GetLength()) >= COMMAND_SIZE)
        return false;
    std::strcpy(command, text);
    return true;
}

// Acknowledged means saved: the transaction waits for the word processor.
bool ExecuteOnFirstService(DWORD instance, char (&command)[COMMAND_SIZE])
{
    HCONV conversation = nullptr;
    for (const MacroService& macros : MACRO_SERVICES) {
        conversation = Connect(instance, macros);
        if (conversation != nullptr)
            break;
    }
    if (conversation == nullptr)
        return false;
    HDDEDATA result = DdeClientTransaction(reinterpret_cast<LPBYTE>(command),
                                           static_cast<DWORD>(std::strlen(command) + 1), conversation, nullptr,
                                           CF_TEXT, XTYP_EXECUTE, SAVE_TIMEOUT_MS, nullptr);
    DdeDisconnect(conversation);
    return result != nullptr;
}
}

CString UpdateFilePath()
{
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    CString path = folder;
    if (path.IsEmpty() || path.str().back() != '\\')
        path += '\\';
    return path + "pagiro.lxd";
}

void CTabSheet::OnUpdateNow()
{
    BeginWaitCursor();
    CString path = UpdateFilePath();
    CloseFile();
    // A file left by an earlier refresh must not pass for this save.
    DeleteFileA(path);
    if (RequestSave(path))
        OpenFile(path);
    EndWaitCursor();
}

BOOL CTabSheet::RequestSave(const CString& path)
{
    char command[COMMAND_SIZE];
    bool saved = false;
    DWORD instance = 0;
    if (BuildFileSaveCommand(path, command)
        && DdeInitializeA(&instance, Guarded<DdeCallback>, APPCMD_CLIENTONLY, 0) == DMLERR_NO_ERROR) {
        saved = ExecuteOnFirstService(instance, command);
        DdeUninitialize(instance);
    }
    if (!saved)
        MessageBox("Unable to establish a DDE connection with Lexaro", nullptr, MB_OK);
    return saved;
}

void CTabSheet::OnAutoUpdate()
{
    if (m_bAutoUpdate) {
        m_bAutoUpdate = FALSE;
        StopUpdateTimer();
    } else {
        OnUpdateNow();
        m_bAutoUpdate = TRUE;
        StartUpdateTimer();
    }
}

void CTabSheet::OnUpdateAutoUpdate(CCmdUI* ui)
{
    ui->SetCheck(m_bAutoUpdate);
}

void CTabSheet::OnTimer(UINT_PTR id)
{
    if (id == m_nTimerID) {
        // The interval counts from the end of one refresh, with the interval of then.
        StopUpdateTimer();
        OnUpdateNow();
        if (m_bAutoUpdate)
            StartUpdateTimer();
    }
    CPropertySheet::OnTimer(id);
}

void CTabSheet::StartUpdateTimer()
{
    // Zero would fire without pause and a negative interval or a huge one
    // would wrap; the stored interval stays as the user set it.
    int seconds = std::clamp(m_nUpdateInterval, 1, static_cast<int>(USER_TIMER_MAXIMUM / 1000));
    m_nTimerID = SetTimer(UPDATE_TIMER_ID, static_cast<UINT>(seconds) * 1000);
}

void CTabSheet::StopUpdateTimer()
{
    KillTimer(m_nTimerID);
}
