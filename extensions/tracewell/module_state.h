#pragma once
// tracewell's module state: one copy per host process, used on the host's UI
// thread only.
#include <windows.h>

extern HINSTANCE g_module;
// The temporary ids of the three dynamic commands (KD_NO_TEMPID for none).
extern WORD g_utilitiesId;
extern WORD g_showTokensId;
extern WORD g_sendTokensId;
// The two modeless dialogs; NULL while closed.
extern HWND g_showTokensDialog;
extern HWND g_sendTokenDialog;
