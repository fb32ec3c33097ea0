/*
 * Runs the built program as a child process next to the helper servers, connects it from its menu,
 * and checks that Exit ends it with code 0. The servers are started first and must be serving,
 * because the connect command needs one to answer.
 */
#include "tests/samples/vo7dde/dde_servers_process.h"

#include "samples/vo7dde/resource.h"
#include "tests/support/child_process.h"
#include "tests/support/dialog_watch.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {
// VO7DDE.exe as a user starts it: WinMain's window, menu and loop.
TEST(Program, ConnectsFromItsMenuAndEndsWithExit)
{
    DdeServersProcess servers;
    ASSERT_TRUE(servers.serving());
    ChildProcess program(VO7DDE_EXE);
    ASSERT_TRUE(program.started());
    // Class and title must both match, so another window of the process is not taken for the main
    // one.
    HWND window = program.waitForWindow([](HWND candidate) {
        char className[16] = "";
        GetClassNameA(candidate, className, sizeof className);
        return lstrcmpA(className, "VO7DDE") == 0 && WindowText(candidate) == "Vantrell Office 7 DDE Sample Application";
    }, true);
    ASSERT_NE(window, nullptr);

    // Sent, so the new conversation is in the list, and selected, by the time it is queried.
    SendMessageA(window, WM_COMMAND, IDM_CONNECT_TABULON, 0);
    HWND list = GetDlgItem(window, IDC_CONVERSATION_LIST);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);

    // Posted, so the test is not held inside a window that is being destroyed.
    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_TRUE(program.waitForExit(10000));
    EXPECT_EQ(program.exitCode(), 0u);
}
}
