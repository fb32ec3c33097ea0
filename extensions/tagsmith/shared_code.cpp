#include "extensions/tagsmith/shared_code.h"

#include "extensions/protocol/shared_binding.h"

ClipboardFormatProcs g_clipFormats = {};

namespace {
HMODULE g_kdcore = nullptr;

const ProcBinding kCoreBindings[] = {
    PROC_BINDING(g_core, KpidThetaCreate),
    PROC_BINDING(g_core, KpidDynaThetaAdd),
    PROC_BINDING(g_core, KpidDynaThetaListGetTempID),
    PROC_BINDING(g_core, KpidThetaDestroy),
    PROC_BINDING(g_core, K6wzToaz),
    PROC_BINDING(g_core, K6azTowz),
    PROC_BINDING(g_core, KpidMenuCreatePopup),
    PROC_BINDING(g_core, KpidMenuItemAppend),
    PROC_BINDING(g_core, DBMEndDialog),
    PROC_BINDING(g_core, DBMCreateDialogParam),
    PROC_BINDING(g_core, DBMPositionWindow),
    PROC_BINDING(g_core, DBMDefDlgProc),
    PROC_BINDING(g_clipFormats, KclpCf_lx7doc),
    PROC_BINDING(g_clipFormats, KclpCf_lx7text),
    PROC_BINDING(g_core, kwstrlen),
};
}

BOOL BindSharedCode()
{
    g_kdcore = BindLibraryByName(KDCORE70_DLL, kCoreBindings);
    return g_kdcore != nullptr;
}

void FreeSharedCode()
{
    FreeBoundLibrary(g_kdcore, kCoreBindings);
}
