#pragma once
// The entry points of the shared-code core (kdcore70) that both extensions
// bind at attach: the dynamic commands, the menu building, the string
// conversions and the dialog manager. The shared routines of suitelink/
// (CreateDynaCommand, AddCommandPopup) call them from here.
#include "suite/include/kdcore70.h"

struct CoreProcs
{
    PFN_KpidThetaCreate KpidThetaCreate;
    PFN_KpidDynaThetaAdd KpidDynaThetaAdd;
    PFN_KpidDynaThetaListGetTempID KpidDynaThetaListGetTempID;
    PFN_KpidThetaDestroy KpidThetaDestroy;
    PFN_K6wzToaz K6wzToaz;
    PFN_K6azTowz K6azTowz;
    PFN_DBMEndDialog DBMEndDialog;
    PFN_DBMCreateDialogParam DBMCreateDialogParam;
    PFN_DBMPositionWindow DBMPositionWindow;
    PFN_DBMDefDlgProc DBMDefDlgProc;
    PFN_KpidMenuCreatePopup KpidMenuCreatePopup;
    PFN_KpidMenuItemAppend KpidMenuItemAppend;
    PFN_kwstrlen kwstrlen;
};

// NULL entries until BindCoreProcs has run.
extern CoreProcs g_core;

// Loads kdcore70 by plain name, so that the host's own search path finds it,
// and fills every entry of g_core. NULL, with g_core cleared and the library
// freed again, when it does not load or lacks one of the names.
HMODULE BindCoreProcs();

// Clears g_core and frees the library, when it is loaded.
void FreeCoreProcs(HMODULE& library);
