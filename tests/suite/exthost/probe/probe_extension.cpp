// A small extension library for the host's tests: it exports the seven entry
// points and two dialog procedures, binds the shared code at attach, adds a
// popup when the host builds its menu, and on its own tokens sends a token
// to the host or opens a modeless dialog. What it read of the host's answer
// is kept for the tests (ProbeLastAnswer).
#include "suitelink/tokens/copying_tokens.h"
#include "suitelink/tokens/token_memory.h"
#include "suitelink/tokens/token_state.h"
#include "suitelink/tokens/token_text.h"
#include "suite/include/kdcore70.h"
#include "tests/suite/exthost/probe/probe_ids.h"

#include <cstdio>

namespace {
HINSTANCE g_module = nullptr;
HMODULE g_sharedCode = nullptr;
PFN_K6wzToaz g_wzToAz = nullptr;
PFN_KpidMenuCreatePopup g_createPopup = nullptr;
PFN_KpidMenuItemAppend g_itemAppend = nullptr;
PFN_DBMCreateDialogParam g_createDialog = nullptr;
PFN_DBMEndDialog g_endDialog = nullptr;
char g_lastAnswer[160] = "";

template <typename Procedure>
Procedure Bind(const char* name)
{
    return reinterpret_cast<Procedure>(reinterpret_cast<void*>(GetProcAddress(g_sharedCode, name)));
}

bool BindSharedCode()
{
    g_sharedCode = LoadLibraryA(KDCORE70_DLL);
    if (!g_sharedCode)
        return false;
    g_wzToAz = Bind<PFN_K6wzToaz>("K6wzToaz");
    g_createPopup = Bind<PFN_KpidMenuCreatePopup>("KpidMenuCreatePopup");
    g_itemAppend = Bind<PFN_KpidMenuItemAppend>("KpidMenuItemAppend");
    g_createDialog = Bind<PFN_DBMCreateDialogParam>("DBMCreateDialogParam");
    g_endDialog = Bind<PFN_DBMEndDialog>("DBMEndDialog");
    return true;
}

void AskHost()
{
    using namespace copying_tokens;
    if (!InitTkn(2))
        return;
    AddTknParm(0, eParmStringAnsi, 0, reinterpret_cast<PARAMETER>(PROBE_ASKED_TEXT));
    AddTknParm(1, eParmWordSigned, 0, PROBE_ASKED_NUMBER);
    LRESULT result = SendTkn(PROBE_ASKED_TKN);
    char value[128];
    FormatRetVal(g_retVal, value, sizeof value, g_wzToAz);
    std::snprintf(g_lastAnswer, sizeof g_lastAnswer, "%s|%s", TknResultText(result), value);
    FreeTkn();
}

void AddMenu(WMEMOBJECT menu)
{
    if (static_cast<KMENUOBJECT*>(menu)->bState & KMENU_STATE_NOITEMS)
        return;
    if (g_createPopup(menu, PROBE_POPUP_ID, LXMF_POPUP)) {
        g_itemAppend(menu, PROBE_POPUP_ID, 0, PROBE_ITEM_ID, 0, 0, 0);
        g_itemAppend(menu, 0, LXMF_POPUP | LXMF_BYPOSITION, PROBE_POPUP_ID, 0, 0, 0);
    }
}
}

extern "C" {
INT_PTR WINAPI ProbeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL)
            g_endDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

INT_PTR WINAPI ProbeOtherDlgProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

DWORD WINAPI TPHVersion()
{
    return (static_cast<DWORD>(LOWORD(reinterpret_cast<DWORD_PTR>(g_module))) << 16) + 1;
}

DWORD WINAPI TPHCompatibility(WORD appAtom, DWORD)
{
    char name[40] = "";
    GlobalGetAtomNameA(appAtom, name, sizeof name);
    if (lstrcmpA(name, PROBE_DECLINED_APP) == 0)
        return 0;
    aAppAtom = appAtom;
    return 1;
}

DWORD WINAPI TPHTimeStamp()
{
    return 0;
}

DWORD WINAPI TPHEntry(DWORD)
{
    aMyAppAtom = GlobalAddAtomA("xtprobe");
    return PROBE_ENTRY_UPPER | 1;
}

DWORD WINAPI TPHExit()
{
    GlobalDeleteAtom(aMyAppAtom);
    aMyAppAtom = 0;
    return PROBE_ENTRY_UPPER | 1;
}

DWORD WINAPI TPHHandleTokenValReturn(LPRETDATA retData, HWND host, DWORD)
{
    copying_tokens::g_hostWindow = host;
    LPTOKENDATA token = retData->lpTokenData;
    switch (token->wTokenID) {
    case MENULOAD_TKN:
        AddMenu(token->DataBlock[0].uData.lpvPtr);
        return DLL_HAN_NOT_HANDLED;
    case PROBE_SEND_TKN:
        AskHost();
        return DLL_HAN_NO_ERROR;
    case PROBE_DIALOG_TKN:
        g_createDialog(g_module, PROBE_DIALOG, host, reinterpret_cast<DLGPROC>(ProbeDlgProc), 0);
        return DLL_HAN_NO_ERROR;
    }
    return DLL_HAN_NOT_HANDLED;
}

DWORD WINAPI TPHValidateToken(LPTOKENDATA token, DWORD)
{
    return token->wTokenID == PROBE_SEND_TKN || token->wTokenID == PROBE_DIALOG_TKN ? 0x10001 : 0;
}

// Test only: the result and value texts of the last answer, "|" between.
void WINAPI ProbeLastAnswer(LPSTR text, int capacity)
{
    lstrcpynA(text, g_lastAnswer, capacity);
}

// Test only: blocks the token routines hold.
int WINAPI ProbeLivePtrs()
{
    return LivePtrCount();
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_module = module;
        if (GetEnvironmentVariableA(PROBE_REFUSE_ATTACH, nullptr, 0))
            return FALSE;
        return BindSharedCode();
    }
    if (reason == DLL_PROCESS_DETACH && g_sharedCode)
        FreeLibrary(g_sharedCode);
    return TRUE;
}
}
