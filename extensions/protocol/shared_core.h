#pragma once
// The entry points of the shared-code core (kdcore70) that both extensions
// bind at attach: the dynamic commands, the menu building, the string
// conversions and the dialog manager. Each extension names them, in its own
// order and beside its own further entries, in the binding list of its
// BindSharedCode (shared_binding.h); the shared routines of this folder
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

// NULL entries until the extension's BindSharedCode has run.
extern CoreProcs g_core;
