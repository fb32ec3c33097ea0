#include "extensions/tracewell/module_state.h"

#include "suite/include/kdcore70.h"

HINSTANCE g_module = nullptr;
WORD g_utilitiesId = KD_NO_TEMPID;
WORD g_showTokensId = KD_NO_TEMPID;
WORD g_sendTokensId = KD_NO_TEMPID;
HWND g_showTokensDialog = nullptr;
HWND g_sendTokenDialog = nullptr;
