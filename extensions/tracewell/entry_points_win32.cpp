// The seven entry points the host calls.
#include "platform/boundary_guard.h"
#include "suitelink/extension/command_popup.h"
#include "suitelink/extension/dyna_command.h"
#include "suitelink/extension/entry_protocol.h"
#include "suitelink/tokens/token_state.h"
#include "extensions/tracewell/app_table.h"
#include "extensions/tracewell/dialog_procs.h"
#include "extensions/tracewell/module_state.h"
#include "extensions/tracewell/resource.h"
#include "extensions/tracewell/shared_procs.h"
#include "extensions/tracewell/token_log.h"

namespace {
const char kOwnAtomName[] = "tracewell";
// The parent of the popup: the host's menu bar.
const WORD kPopupParent = 0;

struct Command
{
    WORD* id;
    const char* name;
    const char* menuText;
    const char* buttonText;
    const char* hint;
};

const Command kCommands[] = {
    {&g_utilitiesId, "TPH Utilities", "Dev Utilities", "Dev Utilities", "Developer Utilities"},
    {&g_showTokensId, "ShowTokens", "Token Watcher", "Token Watcher", "Watch tokens sent by the application"},
    {&g_sendTokensId, "SendTokens", "Send Token", "Send Token", "Create a token to send to an application"},
};

// The no-command id stands for a command the host did not register: no
// token of the host's is taken for it.
bool IsOwnCommand(WORD tokenId, WORD commandId)
{
    return commandId != KD_NO_TEMPID && tokenId == commandId;
}

void OpenDialog(HWND& dialog, UINT templateId, DLGPROC procedure, LPARAM param)
{
    if (!dialog)
        dialog = g_core.DBMCreateDialogParam(g_module, templateId, GetFocus(), procedure, param);
}

// What each entry does; the host reaches them only through the guard below.
DWORD RecordCompatibleApplication(WORD appAtom)
{
    aAppAtom = appAtom;
    RecordApplication(appAtom);
    return 1;
}

WORD AddAtomAndCommands()
{
    aMyAppAtom = GlobalAddAtomA(kOwnAtomName);
    for (const Command& command : kCommands)
        *command.id = CreateDynaCommand(command.name, aAppAtom, command.menuText, command.buttonText, command.hint,
                                        nullptr, kDynaCommandType, TRUE);
    return 1;
}

WORD DeleteOwnAtom()
{
    GlobalDeleteAtom(aMyAppAtom);
    aMyAppAtom = 0;
    return 1;
}

DWORD HandleToken(LPRETDATA retData, HWND host)
{
    const TOKENDATA* token = retData ? retData->lpTokenData : nullptr;
    if (!token)
        return DLL_HAN_NOT_HANDLED;
    WORD id = token->wTokenID;
    if (id == MENULOAD_TKN) {
        int index = FindAppByAtom(token->wAppAtom);
        if (index >= 0)
            g_apps[index].hAppWindow = host;
        WMEMOBJECT menu = MenuObjectOf(token);
        if (!MenuTakesItems(menu))
            return DLL_HAN_NOT_HANDLED;
        AddCommandPopup(menu, g_utilitiesId, g_showTokensId, g_sendTokensId, kPopupParent);
    }
    if (IsOwnCommand(id, g_sendTokensId)) {
        OpenDialog(g_sendTokenDialog, IDD_SENDTOKEN, Guarded<SendTknDlgProc>, token->wAppAtom);
        return DLL_HAN_NO_ERROR;
    }
    if (IsOwnCommand(id, g_showTokensId)) {
        OpenDialog(g_showTokensDialog, IDD_SHOWTOKENS, Guarded<ShowTknDlgProc>, 0);
        return DLL_HAN_NO_ERROR;
    }
    LogToken(token);
    return DLL_HAN_NOT_HANDLED;
}

DWORD ClaimOwnToken(LPTOKENDATA token)
{
    if (!token)
        return 0;
    for (const Command& command : kCommands)
        if (IsOwnCommand(token->wTokenID, *command.id))
            return kOwnTokenClaim;
    return 0;
}
}

// A failure inside an entry gives the host 0, the entry's failure result,
// instead of ending the host's process.
extern "C" {
DWORD WINAPI TPHVersion()
{
    return ZeroOnFailure([] { return ExtensionVersion(g_module); });
}

DWORD WINAPI Compatibility(WORD appAtom, DWORD)
{
    return ZeroOnFailure([=] { return RecordCompatibleApplication(appAtom); });
}

DWORD WINAPI TimeStamp()
{
    return 0;
}

WORD WINAPI Entry(DWORD)
{
    return ZeroOnFailure(AddAtomAndCommands);
}

WORD WINAPI Exit()
{
    return ZeroOnFailure(DeleteOwnAtom);
}

DWORD WINAPI HandleTokenValReturn(LPRETDATA retData, HWND host, DWORD)
{
    return ZeroOnFailure([=] { return HandleToken(retData, host); });
}

DWORD WINAPI ValidateToken(LPTOKENDATA token, DWORD)
{
    return ZeroOnFailure([=] { return ClaimOwnToken(token); });
}
}
