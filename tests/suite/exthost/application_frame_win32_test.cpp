// The application stand-ins' window: the extension's menu items on its menu
// bar, each delivering its token when chosen; and the programs as a person
// starts them.
#include "suite/exthost/application_frame.h"
#include "tests/support/box_catcher.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/temp_file.h"
#include "tests/suite/exthost/probe_library.h"

#include <gtest/gtest.h>

namespace {
std::string MenuText(HMENU menu, UINT position)
{
    char text[64] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST(ApplicationFrame, TheExtensionsMenuItemsDeliverTheirTokens)
{
    BoxCatcher boxes;
    ExtensionHost host("Vizmora");
    ApplicationFrame frame{host};
    ASSERT_TRUE(OpenApplicationFrame(frame, "Frame test", kProbeLibrary)) << boxes.boxes()[0].text;
    char title[32] = "";
    GetWindowTextA(host.window(), title, sizeof title);
    EXPECT_STREQ(title, "Frame test");

    HMENU bar = GetMenu(host.window());
    ASSERT_EQ(GetMenuItemCount(bar), 1);
    EXPECT_EQ(MenuText(bar, 0), "0x6100") << "a popup that is no dynamic command shows its id";
    HMENU popup = GetSubMenu(bar, 0);
    ASSERT_TRUE(popup);
    ASSERT_EQ(GetMenuItemCount(popup), 1);
    EXPECT_EQ(GetMenuItemID(popup, 0), static_cast<UINT>(PROBE_ITEM_ID));

    SendMessageA(host.window(), WM_COMMAND, PROBE_ITEM_ID, 0);
    EXPECT_EQ(host.calls().back(), 6);
    EXPECT_TRUE(FindWindowA("#32770", "Probe")) << "the probe opened its dialog on the token";
    EXPECT_EQ(host.Unload().windowsLeftOpen, 1);
}

TEST(ApplicationFrame, ALibraryThatDoesNotLoadIsNamedInABox)
{
    BoxCatcher boxes;
    ExtensionHost host("Lexaro");
    ApplicationFrame frame{host};
    EXPECT_FALSE(OpenApplicationFrame(frame, "Frame test", "no_such_extension.dll"));
    EXPECT_EQ(boxes.boxes(),
              (std::vector<CaughtBox>{{"Frame test", "no_such_extension.dll: the library or a library it needs was not found"}}));
    EXPECT_FALSE(host.loaded());
}

// The stand-in programs, started as a person starts them: each shows a window
// with a close box, and closing it ends the program.
DWORD RunUntilClosed(const std::string& commandLine, const char* title)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::string line = commandLine;
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 0xFFFF;
    HWND window = nullptr;
    for (int i = 0; i < 200 && !window; ++i) {
        Sleep(50);
        window = FindWindowA(nullptr, title);
        if (window && !(IsWindowVisible(window) && (GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU)))
            window = nullptr;
    }
    if (window)
        PostMessageA(window, WM_CLOSE, 0, 0);
    DWORD exitCode = 0xFFFE;
    if (WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exitCode);
    else
        TerminateProcess(process.hProcess, 0xFFFD);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return window ? exitCode : 0xFFFC;
}

TEST(ApplicationStandIns, EachShowsAWindowThatClosingEnds)
{
    RegistryFixture registry;
    registry.removeKey(HKEY_CURRENT_USER, "Software\\Brindle\\Lexaro\\7\\Third Party");
    TempFile document(".lxd");
    document.write({'L', 'X'});
    const struct
    {
        std::string commandLine;
        const char* title;
    } programs[] = {
        {std::string(LEXARO_STANDIN_EXE) + " --extension xtprobe.dll", "Lexaro stand-in"},
        {std::string(VIZMORA_STANDIN_EXE) + " --extension xtprobe.dll", "Vizmora stand-in"},
        {std::string(LEXARO_STANDIN_EXE) + " \"" + document.path() + "\"", "Lexaro stand-in"},
        {std::string(DDESERVERS_STANDIN_EXE) + " --lexaro", "DDE servers stand-in"},
    };
    for (const auto& program : programs)
        EXPECT_EQ(RunUntilClosed(program.commandLine, program.title), 0u) << program.commandLine;
}
}
