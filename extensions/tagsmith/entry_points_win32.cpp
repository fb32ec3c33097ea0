// The seven entry points the word processor calls, and the library's start
// and end. tagsmith serves the word processor only; it makes its three
// commands inside the compatibility call.
#include "platform/boundary_guard.h"
#include "suitelink/extension/command_popup.h"
#include "suitelink/tokens/copying_tokens.h"
#include "suitelink/extension/dyna_command.h"
#include "suitelink/extension/entry_protocol.h"
#include "suitelink/tokens/token_state.h"
#include "extensions/tagsmith/shared_code.h"
#include "extensions/tagsmith/tagsmith_ids.h"
#include "extensions/tagsmith/tpc_dialogs.h"

#include <cstring>

namespace {
HINSTANCE g_module = nullptr;
WORD g_popupId = KD_NO_TEMPID;
WORD g_createId = KD_NO_TEMPID;
WORD g_findId = KD_NO_TEMPID;

const char kOwnAtomName[] = "LXXTAPI";
const char kWordProcessor[] = "Lexaro";
// The menu item the popup goes under.
const WORD kPopupParentId = 0xA612;
// Atom names are read with this limit: at most 126 characters.
const int kAtomNameBytes = 127;

WORD CreateCommand(LPCSTR name, LPCSTR menuText, LPCSTR buttonText, LPCSTR hint)
{
    return CreateDynaCommand(name, aAppAtom, menuText, buttonText, hint, nullptr, kDynaCommandType, TRUE);
}

void OpenDialog(UINT idTemplate, DLGPROC procedure, HWND host)
{
    g_core.DBMCreateDialogParam(g_module, idTemplate, GetFocus(), procedure, reinterpret_cast<LPARAM>(host));
}

// What each entry does; the host reaches them only through the guard below.
DWORD CreateCommandsForWordProcessor(WORD appAtom)
{
    aAppAtom = appAtom;
    char name[kAtomNameBytes] = "";
    GlobalGetAtomNameA(appAtom, name, sizeof name);
    // In any letter case, but otherwise exactly: lstrcmpiA follows the
    // locale's sort and takes "Lexaro" followed by a soft hyphen for "Lexaro".
    if (_stricmp(name, kWordProcessor) != 0)
        return 0;
    g_popupId = CreateCommand("3rd Party Code", "3rd Party Code...", "3rd Party Code",
                              "Create or find a third party code in a document");
    g_createId = CreateCommand("3rd Party Create", "3rd Party Create", "Create Code", "Create a third party code");
    g_findId = CreateCommand("3rd Party Find", "3rd Party Find", "Find Code", "Find a third party code");
    return 1;
}

DWORD AddOwnAtom()
{
    aMyAppAtom = GlobalAddAtomA(kOwnAtomName);
    return 1;
}

DWORD DeleteOwnAtom()
{
    GlobalDeleteAtom(aMyAppAtom);
    aMyAppAtom = 0;
    return 1;
}

DWORD HandleToken(LPRETDATA retData, HWND host)
{
    copying_tokens::g_hostWindow = host;
    const TOKENDATA* token = retData ? retData->lpTokenData : nullptr;
    if (!token)
        return DLL_HAN_NOT_HANDLED;
    if (token->wTokenID == MENULOAD_TKN)
        AddCommandPopup(MenuObjectOf(token), g_popupId, g_createId, g_findId, kPopupParentId);
    if (token->wTokenID == g_createId) {
        OpenDialog(IDD_CREATE_TPC, Guarded<CreateTPC_DlgProc>, host);
        return DLL_HAN_NO_ERROR;
    }
    if (token->wTokenID == g_findId) {
        OpenDialog(IDD_FIND_TPC, Guarded<FindTPC_DlgProc>, host);
        return DLL_HAN_NO_ERROR;
    }
    return DLL_HAN_NOT_HANDLED;
}

BOOL AttachOrDetach(HINSTANCE module, DWORD reason)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        g_module = module;
        return BindSharedCode();
    case DLL_PROCESS_DETACH:
        FreeSharedCode();
        break;
    }
    return TRUE;
}
}

// A failure inside an entry gives the host 0, the entry's failure result
// (a failing attach refuses the library), instead of ending its process.
extern "C" {
DWORD WINAPI TPHVersion()
{
    return ZeroOnFailure([] { return ExtensionVersion(g_module); });
}

DWORD WINAPI TPHCompatibility(WORD appAtom, DWORD)
{
    return ZeroOnFailure([=] { return CreateCommandsForWordProcessor(appAtom); });
}

DWORD WINAPI TPHTimeStamp()
{
    return 0;
}

DWORD WINAPI TPHEntry(DWORD)
{
    return ZeroOnFailure(AddOwnAtom);
}

DWORD WINAPI TPHExit()
{
    return ZeroOnFailure(DeleteOwnAtom);
}

DWORD WINAPI TPHHandleTokenValReturn(LPRETDATA retData, HWND host, DWORD)
{
    return ZeroOnFailure([=] { return HandleToken(retData, host); });
}

DWORD WINAPI TPHValidateToken(LPTOKENDATA, DWORD)
{
    return 0;
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    return ZeroOnFailure([=] { return AttachOrDetach(module, reason); });
}
}
