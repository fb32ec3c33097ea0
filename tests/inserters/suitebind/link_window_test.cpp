#include "inserters/suitebind/link_window.h"

#include <gtest/gtest.h>

namespace {

LRESULT CALLBACK Answers1234(HWND, UINT, WPARAM, LPARAM)
{
    return 0x1234;
}

TEST(ForwardLinkMessage, GoesToTheSavedProcedureOrToTheDefaultWhileTheCellIsEmpty)
{
    HWND window = CreateWindowA("STATIC", "MF_LINK_WINDOW", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ForwardLinkMessage(Answers1234, window, WM_GETTEXTLENGTH, 0, 0), 0x1234);
    EXPECT_EQ(ForwardLinkMessage(nullptr, window, WM_GETTEXTLENGTH, 0, 0), lstrlenA("MF_LINK_WINDOW"));
    DestroyWindow(window);
}

}
