#include "extensions/tracewell/token_log.h"

#include "extensions/tracewell/app_table.h"
#include "extensions/tracewell/module_state.h"
#include "extensions/tracewell/resource.h"
#include "extensions/tracewell/shared_procs.h"

namespace {
// The host passes this token all the time; it would drown the others.
const WORD kUnloggedToken = 0x8272;
const WORD kMostLinesBeforeAdding = 200;
const WORD kNameLength = 74;

WORD g_logLines = 0;
}

BOOL LookupTknName(WORD appAtom, WORD tokenId, LPSTR name)
{
    int index = FindAppByAtom(appAtom);
    if (index < 0)
        return FALSE;
    KPIDCOMMAND command = g_rtlib.KpidCommandFindByID(g_apps[index].hPidLibrary, appAtom, tokenId);
    if (!command)
        return FALSE;
    WCHAR wide[kNameLength] = L"";
    g_rtlib.KpidCommandGetName(command, wide, kNameLength);
    wide[kNameLength - 1] = L'\0';
    if (!wide[0])
        return FALSE;
    g_core.K6wzToaz(wide, name);
    return TRUE;
}

void LogToken(const TOKENDATA* token)
{
    if (!g_showTokensDialog || token->wTokenID == kUnloggedToken)
        return;
    HWND list = GetDlgItem(g_showTokensDialog, IDC_TOKENLIST);
    if (g_logLines > kMostLinesBeforeAdding) {
        SendMessageA(list, LB_DELETESTRING, 0, 0);
        --g_logLines;
    }
    ++g_logLines;
    char name[kNameLength + 1] = "";
    LookupTknName(token->wAppAtom, token->wTokenID, name);
    char line[kNameLength + 32];
    wsprintfA(line, "%s\t0x%x\t( %u )", name, token->wTokenID, token->wTokenID);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
}

void ResetTokenLog()
{
    g_logLines = 0;
}
