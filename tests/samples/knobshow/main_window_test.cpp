// knobshow's main window procedure in this process: its link window and the
// commands of its menu.
#include "knobshow_fixture.h"

#include "samples/knobshow/program.h"
#include "samples/knobshow/resource.h"
#include "samples/knobshow/shared_procs.h"
#include "tests/support/box_catcher.h"
#include "tests/support/dialog_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct FindParamsCall
{
    int calls = 0;
    std::string commandLine, extra;
    std::vector<std::string> names;
    DWORD task = 0, reserved = 99;
};
FindParamsCall g_findParams;

DWORD WINAPI RecordFindParams(LPSTR commandLine, const LPCSTR* names, LPSTR extra, DWORD task, DWORD reserved)
{
    ++g_findParams.calls;
    g_findParams.commandLine = commandLine ? commandLine : "(null)";
    g_findParams.extra = extra ? extra : "(null)";
    for (const LPCSTR* name = names; name && *name; ++name)
        g_findParams.names.push_back(*name);
    g_findParams.task = task;
    g_findParams.reserved = reserved;
    return 0;
}

class MainWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        m_standIn = g_mainWindow;
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = WndProc;
        windowClass.hInstance = g_instance;
        windowClass.lpszClassName = "KnobshowTestMain";
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, "KnobshowTestMain", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 80, 500, 400,
                                 nullptr, nullptr, g_instance, nullptr);
    }

    void TearDown() override
    {
        if (IsWindow(window))
            DestroyWindow(window);
        // The window's end posted the quit message, meant for a program's loop.
        MSG quit;
        PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        g_mainWindow = m_standIn;
    }

    LRESULT choose(int command) { return SendMessageA(window, WM_COMMAND, MAKEWPARAM(command, 0), 0); }

    HWND window = nullptr;

private:
    HWND m_standIn = nullptr;
};

TEST_F(MainWindow, RegistersAViewerLinkWindowWithAZeroedRecordAndNoForwarder)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(g_mainWindow, window);
    auto linkRecord = SharedEntry<PFN_KdTestLinkRecord>("KdTestLinkRecord");
    LINKWNDPARAM record;
    ASSERT_TRUE(linkRecord(ViewerLinkWindow(), &record));
    static_assert(sizeof record == 51, "the record is 51 bytes");
    EXPECT_EQ(record.lpfnLinkWndProc, nullptr);
    EXPECT_EQ(record.lplpfnSaved, &g_savedLinkProc);
    EXPECT_EQ(record.hInstance, g_instance);
    EXPECT_STREQ(record.szLang, "US");
    EXPECT_NE(record.wAtom, 0);
    EXPECT_EQ(record.wAtom, GlobalFindAtomA("VIEWER"));
    EXPECT_EQ(record.wLinkOut, 0);
    EXPECT_NE(record.dwTaskParam, 0u);
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&record);
    for (int at : {0, 1, 2, 3})
        EXPECT_EQ(bytes[at], 0) << "byte " << at;
    for (int at = 23; at < 31; ++at)
        EXPECT_EQ(bytes[at], 0) << "byte " << at;
    for (int at = 35; at < 51; ++at)
        EXPECT_EQ(bytes[at], 0) << "byte " << at;
}

TEST_F(MainWindow, HandsTheCommandLineAndAnEmptyExtraToKutlFindParams)
{
    DestroyWindow(window);
    PFN_KutlFindParams shared = g_shared.KutlFindParams;
    g_shared.KutlFindParams = RecordFindParams;
    g_findParams = FindParamsCall();
    char commandLine[] = "-lxcwin 42";
    g_commandLine = commandLine;
    window = CreateWindowExA(0, "KnobshowTestMain", "main", WS_OVERLAPPEDWINDOW, 80, 80, 500, 400, nullptr, nullptr,
                             g_instance, nullptr);
    g_shared.KutlFindParams = shared;
    g_commandLine = nullptr;
    LINKWNDPARAM record;
    auto linkRecord = SharedEntry<PFN_KdTestLinkRecord>("KdTestLinkRecord");
    ASSERT_TRUE(linkRecord(ViewerLinkWindow(), &record));
    EXPECT_EQ(g_findParams.calls, 1);
    EXPECT_EQ(g_findParams.commandLine, "-lxcwin 42");
    EXPECT_EQ(g_findParams.names, (std::vector<std::string>{"LXCWIN", "LXC"}));
    EXPECT_EQ(g_findParams.extra, "");
    EXPECT_EQ(g_findParams.task, record.dwTaskParam);
    EXPECT_EQ(g_findParams.reserved, 0u);
}

TEST_F(MainWindow, DestroyingItTakesTheLinkWindowAlong)
{
    HWND link = ViewerLinkWindow();
    ASSERT_TRUE(IsWindow(link));
    DestroyWindow(window);
    EXPECT_FALSE(IsWindow(link));
    EXPECT_EQ(GlobalFindAtomA("VIEWER"), 0) << "the atom goes with the link window";
}

TEST_F(MainWindow, EachDialogCommandRunsItsDialogModally)
{
    struct Case
    {
        int command;
        const char* caption;
    } cases[] = {{IDM_COLOR, "Color Wheel / Counter Controls"},
                 {IDM_COMBO, "Combo Box Controls"},
                 {IDM_GROUPBOX, "Date Entry/Popdown Button/Status Bar Controls"},
                 {IDM_MISC, "Name Search/LX Editor/Bitmap Controls"},
                 {IDM_COUNTER, "Popup/Counter/Progress Controls"},
                 {IDM_STATIC, "Filename Entry/Static Controls"},
                 {IDM_ABOUT, "About Custom Control Sample"}};
    for (const Case& c : cases) {
        std::string seen;
        HWND owner = nullptr;
        DialogWatch watch(nullptr, [&](HWND dialog) {
            seen = WindowText(dialog);
            owner = GetWindow(dialog, GW_OWNER);
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(choose(c.command), 0);
        EXPECT_EQ(seen, c.caption) << "command " << c.command;
        EXPECT_EQ(owner, window);
    }
}

TEST_F(MainWindow, TheMessageBoxCommandShowsTheSuitesBox)
{
    BoxCatcher boxes;
    EXPECT_EQ(choose(IDM_MESSAGEBOX), 0);
    std::vector<CaughtBox> expected = {
        {"Message Box", "This is a Kindrel 7.x Message Box.  It is the same as a Windows message box with the "
                        "sculptured look of Kindrel dialog boxes."}};
    EXPECT_EQ(boxes.boxes(), expected);
}

TEST_F(MainWindow, TheModelessCommandLeavesItsDialogOpenBesideTheWindow)
{
    auto managed = SharedEntry<PFN_KdTestManagedDialogCount>("KdTestManagedDialogCount");
    int before = managed();
    EXPECT_EQ(choose(IDM_MODELESS), 0);
    HWND dialog = FindWindowA("#32770", "Modeless/PositionWindow");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), window);
    EXPECT_EQ(managed(), before + 1) << "its messages reach it through DBMIsDialogMessage";
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(IsWindow(dialog));
}
}
