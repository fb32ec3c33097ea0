/*
 * Starts the built program as a process of its own with plain Win32 calls, connects it to the
 * helper servers through a menu command and ends it through Exit. The servers must be serving
 * first, since the connect command needs a partner to answer it.
 */
#include "dde_servers_process.h"

#include "samples/vo7dde/resource.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {
// VO7DDE.exe as a user starts it: WinMain's window, menu and loop.
TEST(Program, ConnectsFromItsMenuAndEndsWithExit)
{
    DdeServersProcess servers;
    ASSERT_TRUE(servers.serving());
    std::string commandLine = "\"" VO7DDE_EXE "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info));
    // Only the process handle is needed later, for the wait and the exit code.
    CloseHandle(info.hThread);
    HWND window = nullptr;
    // Up to 200 tries 50 ms apart give the program about ten seconds to show its window.
    for (int step = 0; step < 200 && window == nullptr; ++step) {
        window = FindWindowA("VO7DDE", "Vantrell Office 7 DDE Sample Application");
        if (window == nullptr)
            Sleep(50);
    }
    ASSERT_NE(window, nullptr);

    // Sent, so the connection attempt is over when the list is read.
    SendMessageA(window, WM_COMMAND, IDM_CONNECT_TABULON, 0);
    HWND list = GetDlgItem(window, IDC_CONVERSATION_LIST);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0);

    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
    // Starts at 1, so a failed query cannot pass for a clean exit.
    DWORD exitCode = 1;
    GetExitCodeProcess(info.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    CloseHandle(info.hProcess);
}
}
