#pragma once
// g_core bound to the shared-code stand-in as an extension binds it, and the
// stand-in's test-only exports beside it.
#include "suitelink/binding/shared_binding.h"
#include "suitelink/binding/shared_core.h"
#include "tests/suitelink/binding/shared_code_test_entry.h"

#include <gtest/gtest.h>

class BoundCore : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_core = BindCoreProcs();
        ASSERT_TRUE(m_core);
        SharedCodeTestEntry<PFN_KdTestResetThetas>("KdTestResetThetas")();
    }
    void TearDown() override
    {
        if (m_core)
            SharedCodeTestEntry<PFN_KdTestResetThetas>("KdTestResetThetas")();
        FreeCoreProcs(m_core);
    }
    HMODULE m_core = nullptr;
};
