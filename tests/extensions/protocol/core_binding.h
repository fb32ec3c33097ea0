#pragma once
// g_core bound to the shared-code stand-in as an extension binds it, and the
// stand-in's test-only exports beside it.
#include "extensions/protocol/shared_binding.h"
#include "extensions/protocol/shared_core.h"
#include "tests/extensions/shared_code_test_entry.h"

#include <gtest/gtest.h>

inline const ProcBinding kCoreBindings[] = {
    PROC_BINDING(g_core, KpidThetaCreate),    PROC_BINDING(g_core, KpidDynaThetaAdd),
    PROC_BINDING(g_core, KpidDynaThetaListGetTempID), PROC_BINDING(g_core, KpidThetaDestroy),
    PROC_BINDING(g_core, K6wzToaz),           PROC_BINDING(g_core, K6azTowz),
    PROC_BINDING(g_core, DBMEndDialog),       PROC_BINDING(g_core, DBMCreateDialogParam),
    PROC_BINDING(g_core, DBMPositionWindow),  PROC_BINDING(g_core, DBMDefDlgProc),
    PROC_BINDING(g_core, KpidMenuCreatePopup), PROC_BINDING(g_core, KpidMenuItemAppend),
    PROC_BINDING(g_core, kwstrlen),
};

class BoundCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_core = BindLibraryByName(KDCORE70_DLL, kCoreBindings);
        ASSERT_TRUE(m_core);
        SharedCodeTestEntry<PFN_KdTestResetThetas>("KdTestResetThetas")();
    }
    void TearDown() override
    {
        if (m_core)
            SharedCodeTestEntry<PFN_KdTestResetThetas>("KdTestResetThetas")();
        FreeBoundLibrary(m_core, kCoreBindings);
    }
    HMODULE m_core = nullptr;
};
