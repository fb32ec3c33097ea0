#pragma once
// The entry points of kdcore70 that knobshow binds at start, the library
// itself and the full path it was loaded from.
#include "suite/include/kdcore70.h"

struct SHAREDPROCS
{
    PFN_K6wzToaz K6wzToaz;  // bound, never called
    PFN_K6azTowz K6azTowz;
    PFN_DBMEndDialog DBMEndDialog;
    PFN_DBMCreateDialogParam DBMCreateDialogParam;
    PFN_DBMDialogBoxParam DBMDialogBoxParam;
    PFN_DBMCenterWindow DBMCenterWindow;
    PFN_DBMPositionWindow DBMPositionWindow;
    PFN_DBMDefDlgProc DBMDefDlgProc;
    PFN_DBMIsDialogMessage DBMIsDialogMessage;
    PFN_DBMSetPopupMenu DBMSetPopupMenu;
    PFN_DBMInsertPopupMenuItem DBMInsertPopupMenuItem;
    PFN_KmbMsgBox KmbMsgBox;
    PFN_ClrRGBtoHLS ClrRGBtoHLS;
    PFN_ClrHLStoRGB ClrHLStoRGB;
    PFN_KutlFindParams KutlFindParams;
    PFN_KutlAllocTaskParam KutlAllocTaskParam;
};

extern SHAREDPROCS g_shared;
extern HINSTANCE g_kdcoreLibrary;
// The folder, a backslash and the file name of the loaded kdcore70.
extern char szSharedCodePath[260];

// Loads kdcore70.dll from the shared-code folder and binds all sixteen entry
// points. FALSE, with the library freed again, when it is not there or an
// entry point is missing (a missing one would be called later as NULL).
BOOL BindSharedCode();

void FreeSharedCode();
