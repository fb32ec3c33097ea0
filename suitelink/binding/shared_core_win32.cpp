#include "suitelink/binding/shared_core.h"

#include "suitelink/binding/shared_binding.h"

namespace {
const ProcBinding kCoreBindings[] = {
    PROC_BINDING(g_core, KpidThetaCreate),
    PROC_BINDING(g_core, KpidDynaThetaAdd),
    PROC_BINDING(g_core, KpidDynaThetaListGetTempID),
    PROC_BINDING(g_core, KpidThetaDestroy),
    PROC_BINDING(g_core, K6wzToaz),
    PROC_BINDING(g_core, K6azTowz),
    PROC_BINDING(g_core, DBMEndDialog),
    PROC_BINDING(g_core, DBMCreateDialogParam),
    PROC_BINDING(g_core, DBMPositionWindow),
    PROC_BINDING(g_core, DBMDefDlgProc),
    PROC_BINDING(g_core, KpidMenuCreatePopup),
    PROC_BINDING(g_core, KpidMenuItemAppend),
    PROC_BINDING(g_core, kwstrlen),
};
}

HMODULE BindCoreProcs()
{
    return BindLibraryByName(KDCORE70_DLL, kCoreBindings);
}

void FreeCoreProcs(HMODULE& library)
{
    FreeBoundLibrary(library, kCoreBindings);
}
