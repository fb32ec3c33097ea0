#include "shared_core.h"

#include "tests/support/box_catcher.h"

#include <gtest/gtest.h>

namespace {
TEST(SharedMessage, IsOneRegisteredMessageAcrossCallsAndLoads)
{
    UINT first;
    {
        SharedCore core;
        PFN_KshSharedMsg sharedMessage = KD_BIND(core, KshSharedMsg);
        first = sharedMessage();
        EXPECT_GE(first, 0xC000u);
        EXPECT_EQ(sharedMessage(), first);
    }
    SharedCore again;
    EXPECT_EQ(KD_BIND(again, KshSharedMsg)(), first);
}

TEST(ClipboardFormats, AreTwoRegisteredFormatsThatStayTheSame)
{
    SharedCore core;
    UINT document = KD_BIND(core, KclpCf_lx7doc)();
    UINT text = KD_BIND(core, KclpCf_lx7text)();
    EXPECT_GE(document, 0xC000u);
    EXPECT_GE(text, 0xC000u);
    EXPECT_NE(document, text);
    EXPECT_EQ(KD_BIND(core, KclpCf_lx7doc)(), document);
}

TEST(TaskParams, AreNonZeroAndNewAtEachCall)
{
    SharedCore core;
    PFN_KutlAllocTaskParam allocate = KD_BIND(core, KutlAllocTaskParam);
    DWORD first = allocate(), second = allocate();
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
}

TEST(SuiteMessageBox, ShowsTheTextUnderTheCaptionAndReturnsTheAnswer)
{
    SharedCore core;
    BoxCatcher catcher;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    int answer = KD_BIND(core, KmbMsgBox)(instance, instance, "Message Box", "This is a message box.",
                                          MB_ICONINFORMATION, 0, nullptr);
    EXPECT_EQ(answer, IDOK);
    ASSERT_EQ(catcher.boxes().size(), 1u);
    EXPECT_EQ(catcher.boxes()[0], (CaughtBox{"Message Box", "This is a message box."}));
}
}
