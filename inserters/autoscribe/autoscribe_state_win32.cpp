#include "autoscribe_state.h"

HINSTANCE g_hInstance = GetModuleHandleA(nullptr);

char szLanguage[4] = "US";
HWND hwndRecordDlg = nullptr;

BOOL bInserterActive = FALSE;
BOOL bReplaying = FALSE;
CMDINSRECORDER* pRecorder = nullptr;

HINSTANCE hKdcore = nullptr;
HINSTANCE hRtlib = nullptr;

WNDPROC lpfnSavedLinkProc = nullptr;
HWND hwndLink = nullptr;
WORD wLinkAtom = 0;
WORD wLinkOutCopy = 0;

UINT titleId = 0;
char titleText[256] = "";
HWND hwndMain = nullptr;

const char* LoadTitleText()
{
    titleText[0] = '\0';
    LoadStringA(g_hInstance, titleId, titleText, sizeof titleText);
    return titleText;
}
