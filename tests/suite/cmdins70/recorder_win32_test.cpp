// The recorder object through its table of caller-cleans operations, with
// the suite's side played through its control window.
#include "link_window.h"
#include "recorder_driver.h"

#include "suite/include/cmdins70.h"
#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One callback call. The text is a wstring, so the record keeps its own copy after the callback
// returns.
struct Recorded
{
    std::wstring text;
    DWORD thread;
};
// The callback receives only the text and no context pointer, so its results have to go through a
// global; SetUp empties it for each test.
std::vector<Recorded> g_recorded;

void WINAPI OnText(LPCWSTR text)
{
    g_recorded.push_back({text, GetCurrentThreadId()});
}

// Gives each test an initialized library and one recorder that has not been started. The link
// window is a member, so it exists before SetUp and until after TearDown.
class Recorder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_recorded.clear();
        ASSERT_TRUE(CMDINSInitialization(m_link.window(), "US"));
        m_recorder = CMDINSObjectCreate(CMDINS_KIND_RECORDER);
        ASSERT_NE(m_recorder, nullptr);
    }
    void TearDown() override
    {
        // The object goes before the shutdown that ends its initialization. The window check comes
        // last, so it also covers tests that end while still recording.
        CMDINSObjectRelease(m_recorder);
        CMDINSShutdown();
        SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, nullptr);
        EXPECT_EQ(RecorderWindow(), nullptr) << "the control window goes with the object";
    }

    const CMDINSRECORDEROPS& ops() const { return *m_recorder->lpOps; }
    int start(CMDINSTEXTPROC callback = OnText) { return ops().RecorderStart(m_recorder, "", "", callback, 1); }
    // The operation reports the state twice, as its result and through the pointer; each query
    // checks that the two agree.
    DWORD state()
    {
        DWORD filled = 0;
        int result = ops().RecorderGetState(m_recorder, &filled);
        EXPECT_EQ(static_cast<DWORD>(result), filled);
        return filled;
    }

    LinkWindow m_link;
    CMDINSRECORDER* m_recorder = nullptr;
};

TEST_F(Recorder, TheSlotsTheToolkitDoesNotCallAnswerZero)
{
    // Views the operations table as an array of one function type, so that entries can be called
    // by index. The list runs from 0 to 16 without 1 and 7.
    auto slots = reinterpret_cast<const CMDINSRECORDERTRAP*>(m_recorder->lpOps);
    for (int entry : {0, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        EXPECT_EQ(slots[entry](m_recorder), 0) << "entry " << entry;
}

TEST_F(Recorder, StatesFollowTheOperations)
{
    enum Operation { Start, StartWithoutCallback, Pause, Resume, Stop };
    struct Step
    {
        Operation operation;
        int result;
        DWORD state;
        int error;
    };
    // The steps run on one recorder, each starting from the state the step before it left. The
    // third step starts the recording, so the fourth, another Start, returns 0 with the state
    // error and the recorder stays in the recording state. Inserting or moving a step changes what
    // the later ones must expect.
    const Step steps[] = {
        {Pause, 0, CMDINS_STATE_STOPPED, CMDINS_ERROR_STATE},
        {StartWithoutCallback, 0, CMDINS_STATE_STOPPED, CMDINS_ERROR_CALLBACK},
        {Start, 1, CMDINS_STATE_RECORDING, CMDINS_ERROR_NONE},
        {Start, 0, CMDINS_STATE_RECORDING, CMDINS_ERROR_STATE},
        {Resume, 0, CMDINS_STATE_RECORDING, CMDINS_ERROR_STATE},
        {Pause, 1, CMDINS_STATE_PAUSED, CMDINS_ERROR_NONE},
        {Pause, 0, CMDINS_STATE_PAUSED, CMDINS_ERROR_STATE},
        {Resume, 1, CMDINS_STATE_RECORDING, CMDINS_ERROR_NONE},
        {Pause, 1, CMDINS_STATE_PAUSED, CMDINS_ERROR_NONE},
        {Stop, 1, CMDINS_STATE_STOPPED, CMDINS_ERROR_NONE},
        {Stop, 0, CMDINS_STATE_STOPPED, CMDINS_ERROR_STATE},
        {Start, 1, CMDINS_STATE_RECORDING, CMDINS_ERROR_NONE},
    };
    int number = 0;
    for (const Step& step : steps) {
        int result = 0;
        switch (step.operation) {
        case Start: result = start(); break;
        case StartWithoutCallback: result = start(nullptr); break;
        case Pause: result = ops().RecorderPause(m_recorder); break;
        case Resume: result = ops().RecorderResume(m_recorder); break;
        case Stop: result = ops().RecorderStop(m_recorder); break;
        }
        ++number;
        EXPECT_EQ(result, step.result) << "step " << number;
        // The state is queried before the error, so the error of an operation must survive a state
        // query.
        EXPECT_EQ(state(), step.state) << "step " << number;
        EXPECT_EQ(ops().RecorderGetError(m_recorder), step.error) << "step " << number;
    }
}

TEST_F(Recorder, RecordedTextsReachTheCallbackOnTheRecordingThreadWhileRecording)
{
    EXPECT_EQ(SendRecordedText(L"before"), FALSE) << "no window before the start";
    ASSERT_EQ(start(), 1);
    HWND window = RecorderWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_EQ(GetWindowThreadProcessId(window, nullptr), GetCurrentThreadId());

    // The default sends the terminator too: 16 characters and the zero make 34 bytes.
    EXPECT_EQ(SendRecordedText(L"TableCreate(3,3)"), TRUE);
    EXPECT_EQ(SendRecordedText(L"a\uFB41b", false), TRUE) << "no terminator sent";
    ASSERT_EQ(ops().RecorderPause(m_recorder), 1);
    EXPECT_EQ(SendRecordedText(L"while paused"), FALSE);
    ASSERT_EQ(ops().RecorderResume(m_recorder), 1);
    const std::wstring longText(1500, L'x');
    EXPECT_EQ(SendRecordedText(longText), TRUE);

    // Of the five texts sent so far, the one before the start and the one during the pause must be
    // missing.
    ASSERT_EQ(g_recorded.size(), 3u);
    EXPECT_EQ(g_recorded[0].text, L"TableCreate(3,3)");
    EXPECT_EQ(g_recorded[1].text, L"a\uFB41b");
    EXPECT_EQ(g_recorded[2].text, longText) << "the library does not cut the text";
    // The texts were sent from a helper thread, yet the callback must run on the thread that
    // started the recording and owns the window.
    for (const Recorded& recorded : g_recorded)
        EXPECT_EQ(recorded.thread, GetCurrentThreadId());

    ops().RecorderStop(m_recorder);
    EXPECT_EQ(RecorderWindow(), nullptr);
    // Here the FALSE comes from the driver, which finds no window to send to.
    EXPECT_EQ(SendRecordedText(L"after"), FALSE);
    EXPECT_EQ(g_recorded.size(), 3u);
}

TEST_F(Recorder, AStateSentFromOutsideIsWhatTheRecorderReports)
{
    ASSERT_EQ(start(), 1);
    EXPECT_EQ(SendRecorderState(CMDINS_STATE_PAUSED), TRUE);
    EXPECT_EQ(state(), CMDINS_STATE_PAUSED);
    EXPECT_EQ(SendRecorderState(CMDINS_STATE_RECORDING), TRUE);
    EXPECT_EQ(state(), CMDINS_STATE_RECORDING);
    // Refused values must leave the state untouched, as the query after the two calls shows.
    EXPECT_EQ(SendRecorderState(6), FALSE);
    EXPECT_EQ(SendRecorderState(2), FALSE);
    EXPECT_EQ(state(), CMDINS_STATE_RECORDING);

    EXPECT_EQ(SendRecorderState(CMDINS_STATE_STOPPED), TRUE) << "stopped elsewhere";
    EXPECT_EQ(state(), CMDINS_STATE_STOPPED);
    EXPECT_EQ(SendRecordedText(L"not recorded"), FALSE);
    // After a stop from outside, the program's own Stop still succeeds once. In the step table a
    // Stop that follows the program's own Stop returns 0.
    EXPECT_EQ(ops().RecorderStop(m_recorder), 1) << "the program's Stop still ends the recording";

    ASSERT_EQ(start(), 1);
    SendRecorderState(CMDINS_STATE_STOPPED);
    ASSERT_EQ(start(), 1) << "a recording stopped elsewhere can start again";
    HWND first = RecorderWindow();
    // FindWindowA returned the topmost match, so searching on from it would reach a second control
    // window if the restart had left one.
    EXPECT_EQ(FindWindowExA(nullptr, first, CMDINS_RECORDER_CLASS, nullptr), nullptr) << "one control window";
    EXPECT_TRUE(g_recorded.empty());
}

TEST_F(Recorder, TheTestSwitchRefusesStartPauseAndResume)
{
    SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, "RecorderStart");
    EXPECT_EQ(start(), 0);
    EXPECT_EQ(ops().RecorderGetError(m_recorder), CMDINS_ERROR_REFUSED);
    EXPECT_EQ(RecorderWindow(), nullptr);

    // The switch takes several names separated by semicolons. RecorderStart is no longer among
    // them, so the start below succeeds.
    SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, "RecorderPause;RecorderResume");
    ASSERT_EQ(start(), 1);
    EXPECT_EQ(ops().RecorderPause(m_recorder), 0);
    EXPECT_EQ(state(), CMDINS_STATE_RECORDING);
    // Pausing from outside gets round the refused RecorderPause. Resume is then valid for the
    // state, so its failure is the switch's refusal and not a state error.
    SendRecorderState(CMDINS_STATE_PAUSED);
    EXPECT_EQ(ops().RecorderResume(m_recorder), 0);
    EXPECT_EQ(state(), CMDINS_STATE_PAUSED);
    EXPECT_EQ(ops().RecorderGetError(m_recorder), CMDINS_ERROR_REFUSED);
}

TEST_F(Recorder, ReleasingARecordingObjectEndsItsWindow)
{
    ASSERT_EQ(start(), 1);
    CMDINSRECORDER* second = CMDINSObjectCreate(CMDINS_KIND_RECORDER);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, m_recorder);
    EXPECT_EQ(CMDINSTestLiveObjectCount(), 2);
    CMDINSObjectRelease(m_recorder);
    // The first recorder is already released; TearDown must release the second one instead.
    m_recorder = second;
    EXPECT_EQ(RecorderWindow(), nullptr);
    EXPECT_EQ(CMDINSTestLiveObjectCount(), 1);
}

} // namespace
