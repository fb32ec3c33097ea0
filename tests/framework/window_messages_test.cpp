// A window object's messages: Default() is the window's own handling of the
// message being handled, also after a message sent inside it failed.
#include "framework/wnd.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
const UINT kFailing = WM_APP + 1;

class FailingInside : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kFailing)
            throw std::out_of_range("failed");
        if (message == WM_GETTEXTLENGTH) {
            nestedResult = ::SendMessageA(m_hWnd, kFailing, 0, 0);
            return Default();
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

    LRESULT nestedResult = -1;
};

TEST(WindowMessages, AMessageThatFailsInsideAnotherLeavesTheOuterOneToItsOwnHandling)
{
    HWND window = CreateWindowExA(0, "STATIC", "abc", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    FailingInside object;
    ASSERT_TRUE(object.SubclassWindow(window));
    EXPECT_EQ(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), 3);
    EXPECT_EQ(object.nestedResult, 0) << "the failed message counts as handled with 0";
    DestroyWindow(window);
}
}
