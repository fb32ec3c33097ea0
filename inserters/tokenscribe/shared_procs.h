#pragma once
// The shared-code entry points tokenscribe binds at start, and the three
// libraries they come from.
#include "suite/include/kdcore70.h"
#include "suite/include/rtlib70.h"

struct SHAREDPROCS
{
    // kdcore70
    PFN_KutlFindParams KutlFindParams;
    PFN_KutlAllocTaskParam KutlAllocTaskParam;
    PFN_KshSharedMsg KshSharedMsg;
    PFN_K6wzToaz K6wzToaz;
    PFN_K6azTowz K6azTowz;
    PFN_KmbMsgBox KmbMsgBox;
    PFN_KfsPathSplit KfsPathSplit;
    PFN_DBMIsDialogMessage DBMIsDialogMessage;
    PFN_DBMDialogBoxParam DBMDialogBoxParam;
    PFN_DBMDefDlgProc DBMDefDlgProc;
    PFN_DBMEndDialog DBMEndDialog;
    // rtlib70
    PFN_KpidCommandGetName KpidCommandGetName;
    PFN_KpidCommandFindByName KpidCommandFindByName;
    PFN_KpidCommandFindByID KpidCommandFindByID;
    PFN_KpidCommandRelease KpidCommandRelease;
    PFN_KpidParamEnumGetValue KpidParamEnumGetValue;
    PFN_KpidParamEnumGetName KpidParamEnumGetName;
    PFN_KpidParamEnumCount KpidParamEnumCount;
    PFN_KpidParamGetName KpidParamGetName;
    PFN_KpidParamFindByOrdinal KpidParamFindByOrdinal;
    PFN_KpidCommandGetParamCount KpidCommandGetParamCount;
    PFN_KpidCommandGetType KpidCommandGetType;
    PFN_KpidParamGetType KpidParamGetType;
    PFN_KpidParamEnumFindByOrdinal KpidParamEnumFindByOrdinal;
    PFN_KpidLibraryGetName KpidLibraryGetName;
    PFN_KpidCommandGetID KpidCommandGetID;
    PFN_KmacCommandInserter KmacCommandInserter;
    PFN_KpidLibraryLoad KpidLibraryLoad;
    PFN_KpidParamGetFlags KpidParamGetFlags;
};

extern SHAREDPROCS g_shared;
extern HINSTANCE g_cmdInsLibrary;
extern HINSTANCE g_kdcoreLibrary;
extern HINSTANCE g_rtlibLibrary;

// Loads CMDINS70 (with its box when it is missing), then kdcore70 and
// rtlib70 by plain name, and binds all 29 entry points. FALSE, with every
// library freed again, when anything is missing.
BOOL BindSharedCode();

// Frees the command-inserter library, rtlib70 and kdcore70, in this order.
void FreeSharedCode();
