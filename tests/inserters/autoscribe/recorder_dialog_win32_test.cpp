/*
 * Runs the record button from opening the dialog to replaying the commands. OnRecordButton holds
 * the test's thread until the replay is over, so Press starts a second thread that plays the user
 * and the suite: it waits for the windows, sends texts and states to the recorder as WM_COPYDATA,
 * and presses dialog buttons as WM_COMMAND. Stop then sends the recorded commands through
 * g_typeLine, where RecordTypedLine notes them. After each run Press checks that the dialog, the
 * recorder, the list and the library are gone.
 */
#include "autoscribe_fixture.h"
#include "link_fixture.h"
#include "tests/support/wait_until.h"

#include "inserters/autoscribe/autoscribe_state.h"
#include "inserters/autoscribe/cmdins_lib.h"
#include "inserters/autoscribe/recorder.h"
#include "inserters/autoscribe/resource.h"
#include "inserters/autoscribe/typer.h"
#include "tests/support/box_catcher.h"
#include "tests/support/fake_editors.h"
#include "tests/support/registry_fixture.h"

#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>

namespace {
struct TypedLine
{
    std::string text;
    bool translated;
    // Taken at the moment of the call, because bReplaying is already FALSE again when a test looks
    // at the results.
    bool replaying;
    bool operator==(const TypedLine& other) const
    {
        return text == other.text && translated == other.translated && replaying == other.replaying;
    }
};

std::vector<TypedLine> g_typed;
std::function<BOOL(const char*)> g_then;  // what the writer does after recording

BOOL RecordTypedLine(const char* text, BOOL translate)
{
    // Noted before g_then runs, so a command whose writer throws or returns FALSE still appears in
    // g_typed.
    g_typed.push_back({text, translate != FALSE, bReplaying != FALSE});
    return g_then ? g_then(text) : TRUE;
}

// A top-level window of this process: other test programs make recorders too.
HWND OwnWindow(const char* className, const char* title)
{
    // Each search resumes behind the window found last, so a match owned by another process is
    // passed over and does not end the search. A null title matches any title.
    for (HWND window = FindWindowExA(nullptr, nullptr, className, title); window != nullptr;
         window = FindWindowExA(nullptr, window, className, title)) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId())
            return window;
    }
    return nullptr;
}

bool Shown(HWND dialog, int id)
{
    return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE;
}

// What a user and the suite do while the record dialog is open: run on a
// helper thread with the dialog and the recorder's control window.
struct Recording
{
    HWND dialog;
    HWND recorder;

    void record(const std::wstring& text) const
    {
        // The size is in bytes and includes the closing zero: 22 characters give 23 * 2 = 46.
        COPYDATASTRUCT data = {CMDINS_COPY_TEXT, static_cast<DWORD>((text.size() + 1) * sizeof(WCHAR)),
                               const_cast<wchar_t*>(text.c_str())};
        // SendMessage returns only after the recorder has handled the data, so the caller's text
        // stays valid for that long and commands arrive in the order they were sent.
        SendMessageA(recorder, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
    void changeState(DWORD state) const
    {
        COPYDATASTRUCT data = {CMDINS_COPY_STATE, sizeof state, &state};
        SendMessageA(recorder, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }
    // Sent, so the buttons already show the new state when this returns and a test can check them
    // without waiting.
    void click(int id) const { SendMessageA(dialog, WM_COMMAND, id, 0); }
    // Posted, so the helper thread is not held up while the dialog closes.
    void stop() const { PostMessageA(dialog, WM_COMMAND, IDC_RECORD_STOP, 0); }
};

class RecorderDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running without a link window; TearDown
        // still runs.
        ASSERT_NE(m_link.window(), nullptr) << "the stand-in shared code did not load";
        m_registry.setValue(HKEY_LOCAL_MACHINE, "Software\\Brindle\\OLE Code Generator", "Debug Mode", REG_BINARY,
                            {0, 0, 0, 0});
        BindStringCopies();
        SelectTarget(Target::VisualBasic);
        hwndLink = m_link.window();
        g_typeLine = RecordTypedLine;
        g_typed.clear();
        g_then = nullptr;
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so a failure requested by one test would
        // carry over into the next.
        SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, nullptr);
        g_typeLine = TypeCommand;
        g_then = nullptr;
        // The link window is destroyed with m_link after TearDown, so the global must not go on
        // pointing to it.
        hwndLink = nullptr;
    }

    // Presses "&Record" with the script run against the open dialog; returns
    // whether the dialog opened.
    bool Press(const std::function<void(const Recording&)>& script)
    {
        // Written by the helper thread and read only after join, so it needs no lock.
        bool opened = false;
        std::thread user([&] {
            // The recorder's window comes at the end of the dialog's set-up,
            // and a user acts once the dialog is on the screen.
            Recording recording = {};
            if (!WaitUntil([&] {
                    recording.dialog = OwnWindow("#32770", "OLE Code Inserter ");
                    recording.recorder = OwnWindow(CMDINS_RECORDER_CLASS, nullptr);
                    return recording.dialog != nullptr && recording.recorder != nullptr &&
                           IsWindowVisible(recording.dialog);
                }))
                return;
            opened = true;
            script(recording);
        });
        bInserterActive = TRUE;
        OnRecordButton(0, 0);
        user.join();
        EXPECT_TRUE(bInserterActive);
        EXPECT_EQ(hwndRecordDlg, nullptr);
        EXPECT_EQ(pRecorder, nullptr);
        EXPECT_EQ(pRecordHead, nullptr);
        EXPECT_FALSE(bReplaying);
        // GetModuleHandleA adds no reference of its own, so a result other than null means that
        // the run left the library loaded.
        EXPECT_EQ(GetModuleHandleA("CMDINS70.DLL"), nullptr) << "the library stays loaded";
        return opened;
    }

    LinkFixture m_link;
    RegistryFixture m_registry;
};

TEST_F(RecorderDialogTest, StopReplaysTheRecordedCommandsInOrder)
{
    EXPECT_TRUE(Press([](const Recording& r) {
        r.record(L"Lexaro.US.SelectWord()");
        r.record(L"Lexaro.US.Type(Text: \"\xFB41\")");
        r.stop();
    }));
    EXPECT_EQ(g_typed, (std::vector<TypedLine>{{"Lexaro.US.SelectWord()", true, true},
                                               {"Lexaro.US.Type(Text: \"~~65~~\")", true, true}}));
}

TEST_F(RecorderDialogTest, ACommandThatFailsIsLostAloneAndTheReplayGoesOn)
{
    // The exception must be caught for each command separately: the second one throws, and the
    // third is still expected in g_typed.
    g_then = [](const char* text) -> BOOL {
        if (std::string(text) == "Lexaro.US.Failing()")
            throw std::out_of_range("failed");
        return TRUE;
    };
    EXPECT_TRUE(Press([](const Recording& r) {
        r.record(L"Lexaro.US.SelectWord()");
        r.record(L"Lexaro.US.Failing()");
        r.record(L"Lexaro.US.SelectLine()");
        r.stop();
        // Without the dialog's end the program would wait here for ever.
        if (!WaitUntil([&] { return !IsWindow(r.dialog); })) {
            ADD_FAILURE() << "Stop did not end the dialog";
            r.stop();
        }
    }));
    EXPECT_EQ(g_typed, (std::vector<TypedLine>{{"Lexaro.US.SelectWord()", true, true},
                                               {"Lexaro.US.Failing()", true, true},
                                               {"Lexaro.US.SelectLine()", true, true}}));
}

TEST_F(RecorderDialogTest, StopWithNothingRecordedTypesNothing)
{
    EXPECT_TRUE(Press([](const Recording& r) { r.stop(); }));
    EXPECT_TRUE(g_typed.empty());
}

TEST_F(RecorderDialogTest, ARecordingStoppedElsewhereEndsAsIfStopWerePressed)
{
    EXPECT_TRUE(Press([](const Recording& r) {
        r.record(L"Lexaro.US.SelectWord()");
        r.changeState(CMDINS_STATE_STOPPED);
        // The dialog has to end without a button press, so the script waits for its window to
        // vanish before it returns.
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(r.dialog); }));
    }));
    EXPECT_EQ(g_typed, (std::vector<TypedLine>{{"Lexaro.US.SelectWord()", true, true}}));
}

// Clicks are checked at once because they are sent. States changed elsewhere reach the buttons
// only with a later timer tick, so those checks wait.
TEST_F(RecorderDialogTest, PauseAndResumeSwapAndTheTimerFollowsTheRecorder)
{
    EXPECT_TRUE(Press([](const Recording& r) {
        EXPECT_TRUE(Shown(r.dialog, IDC_RECORD_PAUSE));
        EXPECT_FALSE(Shown(r.dialog, IDC_RECORD_RESUME));
        r.click(IDC_RECORD_PAUSE);
        EXPECT_FALSE(Shown(r.dialog, IDC_RECORD_PAUSE));
        EXPECT_TRUE(Shown(r.dialog, IDC_RECORD_RESUME));
        r.click(IDC_RECORD_RESUME);
        EXPECT_TRUE(Shown(r.dialog, IDC_RECORD_PAUSE));
        // Paused elsewhere, then resumed elsewhere: the next ticks follow.
        r.changeState(CMDINS_STATE_PAUSED);
        EXPECT_TRUE(WaitUntil([&] { return Shown(r.dialog, IDC_RECORD_RESUME) && !Shown(r.dialog, IDC_RECORD_PAUSE); }));
        r.changeState(CMDINS_STATE_RECORDING);
        EXPECT_TRUE(WaitUntil([&] { return Shown(r.dialog, IDC_RECORD_PAUSE) && !Shown(r.dialog, IDC_RECORD_RESUME); }));
        // A refused pause changes nothing.
        SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, "RecorderPause");
        r.click(IDC_RECORD_PAUSE);
        EXPECT_TRUE(Shown(r.dialog, IDC_RECORD_PAUSE));
        r.stop();
    }));
}

TEST_F(RecorderDialogTest, ATargetGoneDuringTheReplayStopsItWithOneMessage)
{
    FakeEditors fakes;
    DevEnv basic = fakes.openVisualBasic();
    // The first command is really typed, and the editor is closed straight after it. The second
    // finds no target and returns FALSE, which ends the replay: two calls in g_typed, one line in
    // the editor, and SelectAll is not tried.
    g_then = [&](const char* text) {
        BOOL typed = TypeCommand(text, TRUE);
        fakes.close(basic.top);
        return typed;
    };
    BoxCatcher boxes;
    EXPECT_TRUE(Press([](const Recording& r) {
        r.record(L"Lexaro.US.SelectWord()");
        r.record(L"Lexaro.US.SelectLine()");
        r.record(L"Lexaro.US.SelectAll()");
        r.stop();
    }));
    EXPECT_EQ(g_typed.size(), 2u);
    fakes.sync();
    EXPECT_EQ(fakes.lines(basic.editor), (std::vector<std::string>{"objLX.SelectWord "}));
    EXPECT_EQ(boxes.boxes(),
              (std::vector<CaughtBox>{{"OLE Code Inserter", "Error: Visual Basic is no longer running ( or the Code "
                                                            "window has been closed )."}}));
}

// Calls the handler directly instead of through Press, since no recording gets under way and there
// is nothing for a user thread to do. Each row names the function that fails; with Debug Mode on,
// a failed start adds a second box with the error value.
TEST_F(RecorderDialogTest, ARecorderThatCannotStartIsReportedAndReleased)
{
    const struct
    {
        const char* failing;
        bool debug;
        std::vector<CaughtBox> boxes;
    } kCases[] = {
        {"CMDINSInitialization", false,
         {{"OLE Code Inserter", "Error: Kindrel Macro facility could not be loaded or initialized."}}},
        {"CMDINSObjectCreate", false,
         {{"OLE Code Inserter", "Error: Kindrel Macro facility could not be loaded or initialized."}}},
        {"RecorderStart", false, {{"OLE Code Inserter", "Error: Kindrel macro error."}}},
        {"RecorderStart", true, {{"OLE Code Inserter", "Error: Kindrel macro error."}, {"BRRT DEBUG", "Error value: 3"}}},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.failing);
        m_registry.setValue(HKEY_LOCAL_MACHINE, "Software\\Brindle\\OLE Code Generator", "Debug Mode", REG_BINARY,
                            {static_cast<BYTE>(row.debug), 0, 0, 0});
        SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, row.failing);
        // This extra reference also keeps the function pointer fetched below valid after the
        // handler has let go of the library.
        HMODULE held = LoadLibraryA("CMDINS70.DLL");  // to count the objects afterwards
        auto liveObjects = reinterpret_cast<PFN_CMDINSTestLiveObjectCount>(
            reinterpret_cast<void*>(GetProcAddress(held, "CMDINSTestLiveObjectCount")));
        BoxCatcher boxes;
        bInserterActive = TRUE;
        OnRecordButton(0, 0);
        EXPECT_EQ(boxes.boxes(), row.boxes);
        // Checked for a failed start too, where the recorder object had already been created and
        // must have been released again.
        EXPECT_EQ(liveObjects(), 0);
        EXPECT_EQ(pRecorder, nullptr);
        EXPECT_EQ(hwndRecordDlg, nullptr);
        EXPECT_TRUE(bInserterActive);
        // A failed initialization keeps the library's reference.
        while (g_cmdIns.m_nRefs > 0)
            StopCmdIns();
        FreeLibrary(held);
    }
}
}
