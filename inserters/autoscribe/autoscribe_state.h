#pragma once
// Module state of autoscribe: one instance for the program's lifetime.
#include "inserters/autoscribe/target_environments.h"

#include "suite/include/cmdins70.h"
#include <windows.h>

extern HINSTANCE g_hInstance;

extern char szLanguage[4];
extern HWND hwndRecordDlg;

extern BOOL bInserterActive;
extern BOOL bReplaying;
extern CMDINSRECORDER* pRecorder;

extern HINSTANCE hKdcore;
extern HINSTANCE hRtlib;

extern WNDPROC lpfnSavedLinkProc;
extern HWND hwndLink;
extern WORD wLinkAtom;
extern WORD wLinkOutCopy;

// String id of the target's title, 202 to 206 (0 before detection), and the
// text, reloaded from it wherever it is used.
extern UINT titleId;
extern char titleText[256];
extern HWND hwndMain;

// Loads titleId into titleText and returns it.
const char* LoadTitleText();
