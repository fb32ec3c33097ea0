/*
 * Plays the word processor with a macro server and checks how the sheet fetches a fresh copy of
 * the document. An update sends a FileSave command over DDE that names UpdateFilePath, then opens
 * the file the server wrote there. The received commands, the caught boxes, the title and m_pDoc
 * show how far an update came. Where a test needs the server, it starts it before the update. The
 * AutoUpdate tests use the same fixture and add the sheet's timer, whose ticks they send or take
 * off the queue themselves.
 */
#include "shell_fixture.h"

#include "inspector/shell/resource.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "suite/wordprocessor/macro_server.h"
#include "tests/support/box_catcher.h"
#include "tests/support/temp_file.h"

#include <ddeml.h>

namespace {
const char kNoConnection[] = "Unable to establish a DDE connection with Lexaro";
const char kSavedTitle[] = "pagiro.lxd (LX 6.0 format) - LX Document Viewer";

// DDEML requires a callback even from a client that has nothing to handle.
HDDEDATA CALLBACK NoCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    return nullptr;
}

// A service name can refuse the first connect right after it is registered:
// connect once here so the sheet's single attempt meets a ready server.
void WaitUntilConnectable(const char* service, const char* topic)
{
    DWORD instance = 0;
    DdeInitializeA(&instance, NoCallback, APPCMD_CLIENTONLY, 0);
    HSZ serviceName = DdeCreateStringHandleA(instance, service, CP_WINANSI);
    HSZ topicName = DdeCreateStringHandleA(instance, topic, CP_WINANSI);
    // Stops at the first conversation that comes about; after three refusals it simply returns,
    // and the test's own update has to show the result.
    for (int attempt = 0; attempt < 3; ++attempt) {
        HCONV conversation = DdeConnect(instance, serviceName, topicName, nullptr);
        if (conversation != nullptr) {
            DdeDisconnect(conversation);
            break;
        }
    }
    DdeFreeStringHandle(instance, serviceName);
    DdeFreeStringHandle(instance, topicName);
    DdeUninitialize(instance);
}

// Reads up to 64 bytes, and gives "" when the file cannot be opened.
std::string Contents(const std::string& path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "";
    char buffer[64] = "";
    DWORD read = 0;
    ReadFile(file, buffer, sizeof buffer, &read, nullptr);
    CloseHandle(file);
    return std::string(buffer, read);
}

class UpdateNow : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        DocumentBuilder builder;
        builder.documentArea = {'H', 'i'};
        saved.write(builder.build());
    }
    void TearDown() override
    {
        // The window goes first, then the server it talks to, and the update file last, when
        // neither is left to use it.
        ShellTest::TearDown();
        StopMacroServer();
        DeleteFileA(UpdateFilePath());
    }

    // With failSaves the server refuses the command; with silentSaves it accepts the command but
    // writes no file. Only the services that were asked for are tried, as the others would never
    // answer.
    void StartServer(bool version7, bool version6, bool failSaves = false, bool silentSaves = false)
    {
        MacroServerOptions options;
        options.serveVersion7 = version7;
        options.serveVersion6 = version6;
        options.savedDocument = saved.path();
        options.failSaves = failSaves;
        options.silentSaves = silentSaves;
        ASSERT_TRUE(StartMacroServer(options));
        if (version7)
            WaitUntilConnectable("LXWin7_Macros", "RT7Commands");
        if (version6)
            WaitUntilConnectable("LXWin60_Macros", "Commands");
    }

    // The check mark of "&Auto Update" after the "&LX Tools" menu has been opened.
    bool AutoUpdateChecked()
    {
        HMENU tools = GetSubMenu(sheet().GetMenu(), 2);
        sheet().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(tools), 2);
        return (GetMenuState(tools, ID_AUTO_UPDATE, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }

    // An earlier refresh's file, which must never be shown for a later one.
    void LeaveStaleFile()
    {
        // The text differs from the "Hi" of the saved document, so the two files cannot be taken
        // for each other.
        DocumentBuilder stale;
        stale.documentArea = {'o', 'l', 'd'};
        HANDLE file = CreateFileA(UpdateFilePath(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        Bytes bytes = stale.build();
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }

    std::string FileSaveCommand() const
    {
        return "FileSave(\"" + UpdateFilePath().str() + "\"; Overwrite: Yes!)";
    }

    TempFile saved{".src"};
};

TEST_F(UpdateNow, AsksTheWordProcessorToSaveToTheTemporaryFileAndOpensIt)
{
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    EXPECT_EQ(UpdateFilePath().str(), std::string(folder) + "pagiro.lxd");

    StartServer(true, false);
    // A different document is open beforehand, so the title at the end proves that the update
    // replaced it.
    TempFile other;
    other.write(DocumentBuilder().build());
    OpenWindow(other.path().c_str());
    BoxCatcher boxes;
    sheet().SendMessage(WM_COMMAND, ID_UPDATE_NOW, 0);

    EXPECT_EQ(ReceivedMacroCommands(), std::vector<std::string>{FileSaveCommand()});
    EXPECT_TRUE(boxes.boxes().empty());
    ASSERT_NE(sheet().m_pDoc, nullptr);
    EXPECT_EQ(Title(), kSavedTitle);
    EXPECT_EQ(Contents(UpdateFilePath().str()), Contents(saved.path()));
}

TEST_F(UpdateNow, UsesTheOlderServiceWhenOnlyItAnswers)
{
    StartServer(false, true);
    OpenWindow();
    BoxCatcher boxes;
    sheet().OnUpdateNow();
    EXPECT_EQ(ReceivedMacroCommands(), std::vector<std::string>{FileSaveCommand()});
    EXPECT_TRUE(boxes.boxes().empty());
    EXPECT_EQ(Title(), kSavedTitle);
}

TEST_F(UpdateNow, WithoutAWordProcessorTheBoxShowsAndNoFileIsOpen)
{
    TempFile other;
    other.write(DocumentBuilder().build());
    OpenWindow(other.path().c_str());
    ASSERT_NE(sheet().m_pDoc, nullptr);
    BoxCatcher boxes;
    sheet().OnUpdateNow();
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"PAGIRO", kNoConnection}}));
    // The document that was open is closed although no new one arrives.
    EXPECT_EQ(sheet().m_pDoc, nullptr);
    EXPECT_EQ(Title(), "LX Document Viewer");
}

TEST_F(UpdateNow, ARefusedSaveShowsTheBoxAndNotAnEarlierFile)
{
    StartServer(true, false, true);
    OpenWindow();
    LeaveStaleFile();
    BoxCatcher boxes;
    sheet().OnUpdateNow();
    // The command did arrive, so the box reports the refusal here, with the same text as for a
    // missing connection.
    EXPECT_EQ(ReceivedMacroCommands().size(), 1u);
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"PAGIRO", kNoConnection}}));
    EXPECT_EQ(sheet().m_pDoc, nullptr);
    EXPECT_EQ(GetFileAttributesA(UpdateFilePath()), INVALID_FILE_ATTRIBUTES) << "the earlier file was removed";
}

TEST_F(UpdateNow, ASaveThatWritesNothingFailsToOpenRatherThanShowAnEarlierFile)
{
    StartServer(true, false, false, true);
    OpenWindow();
    LeaveStaleFile();
    BoxCatcher boxes;
    sheet().OnUpdateNow();
    // The server accepted the command, so the update goes on to open the file. The stale one is
    // gone by then and nothing took its place, hence the box of a failed open.
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"Error", "File open failed."}}));
    EXPECT_EQ(sheet().m_pDoc, nullptr);
    EXPECT_EQ(Title(), "LX Document Viewer");
}

// The temporary folder comes from TMP; the variable is put back afterwards.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const std::string& folder)
    {
        char old[MAX_PATH] = "";
        // A zero result is taken as TMP not being set; the destructor then passes null, which
        // removes the variable again.
        m_had = GetEnvironmentVariableA("TMP", old, sizeof old) != 0;
        m_old = old;
        SetEnvironmentVariableA("TMP", folder.c_str());
    }
    ~TemporaryFolder() { SetEnvironmentVariableA("TMP", m_had ? m_old.c_str() : nullptr); }

private:
    bool m_had;
    std::string m_old;
};

TEST_F(UpdateNow, AFolderWithAndWithoutItsBackslashGivesOnePath)
{
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    std::string withSlash = folder;
    std::string bare = withSlash.substr(0, withSlash.size() - 1);
    for (const std::string& given : {bare, withSlash}) {
        TemporaryFolder tmp(given);
        EXPECT_EQ(UpdateFilePath().str(), bare + "\\pagiro.lxd") << given;
    }
}

TEST_F(UpdateNow, AFolderNameWithAQuoteIsNeverPutIntoTheCommand)
{
    StartServer(true, false);
    OpenWindow();
    BoxCatcher boxes;
    {
        // The quote would end the path early, and the rest would read as more of the command:
        // FileSave("C:\evil"; Other("x\pagiro.lxd"; and so on. The scope ends before TearDown,
        // which needs the usual folder to find the update file.
        TemporaryFolder tmp("C:\\evil\"; Other(\"x");
        ASSERT_NE(UpdateFilePath().str().find('"'), std::string::npos) << "the folder reached the path";
        sheet().OnUpdateNow();
    }
    EXPECT_TRUE(ReceivedMacroCommands().empty());
    // The server is running and received nothing, so the box comes from the path being turned down
    // before sending.
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"PAGIRO", kNoConnection}}));
    EXPECT_EQ(sheet().m_pDoc, nullptr);
}

using AutoUpdate = UpdateNow;

TEST_F(AutoUpdate, RefreshesAtOnceThenOnEachTickUntilSwitchedOff)
{
    StartServer(true, false);
    OpenWindow();
    EXPECT_FALSE(AutoUpdateChecked());

    // The command is a toggle: this one switches the updates on, and the later one switches them
    // off without another refresh.
    sheet().SendMessage(WM_COMMAND, ID_AUTO_UPDATE, 0);
    EXPECT_EQ(ReceivedMacroCommands().size(), 1u);
    EXPECT_EQ(Title(), kSavedTitle);
    EXPECT_TRUE(sheet().m_bAutoUpdate);
    EXPECT_TRUE(AutoUpdateChecked());
    EXPECT_EQ(sheet().m_nTimerID, 0x6543u);

    // SendMessage returns after the sheet has handled the tick, so the count can be checked at
    // once.
    sheet().SendMessage(WM_TIMER, sheet().m_nTimerID, 0);
    EXPECT_EQ(ReceivedMacroCommands().size(), 2u);
    EXPECT_EQ(Title(), kSavedTitle);
    sheet().SendMessage(WM_TIMER, 0x1234, 0);
    EXPECT_EQ(ReceivedMacroCommands().size(), 2u) << "another timer's tick refreshes nothing";

    sheet().SendMessage(WM_COMMAND, ID_AUTO_UPDATE, 0);
    EXPECT_FALSE(sheet().m_bAutoUpdate);
    EXPECT_FALSE(AutoUpdateChecked());
    // KillTimer fails for a timer that does not exist, so FALSE is the wanted answer.
    EXPECT_FALSE(KillTimer(sheet().m_hWnd, 0x6543)) << "the timer was killed";
    EXPECT_EQ(ReceivedMacroCommands().size(), 2u);
    EXPECT_NE(sheet().m_pDoc, nullptr) << "the last file stays open";
}

// Waits that long for a tick of the sheet's timer, taking it off the queue.
bool TickWithin(HWND window, DWORD milliseconds)
{
    DWORD start = GetTickCount();
    MSG message;
    // The unsigned difference stays right when the tick count wraps round to 0.
    while (GetTickCount() - start < milliseconds) {
        // The message is not dispatched, so the sheet neither refreshes nor restarts its timer
        // because of it.
        if (PeekMessageA(&message, window, WM_TIMER, WM_TIMER, PM_REMOVE))
            return true;
        Sleep(5);
    }
    return false;
}

TEST_F(AutoUpdate, AnIntervalOfZeroOrLessStillWaitsASecond)
{
    // No server is started, as TickWithin keeps the ticks from the sheet and nothing is refreshed.
    OpenWindow();
    for (int interval : {0, -5}) {
        sheet().m_nUpdateInterval = interval;
        DWORD start = GetTickCount();
        sheet().StartUpdateTimer();
        bool ticked = TickWithin(sheet().m_hWnd, 300);
        // On a busy machine the wait can run far past 300 ms and the one-second tick may rightly
        // arrive, so its absence is checked only when less than 900 ms have passed.
        if (GetTickCount() - start < 900) {
            EXPECT_FALSE(ticked) << interval;
        }
        EXPECT_TRUE(TickWithin(sheet().m_hWnd, 3000)) << "the timer runs at one second: " << interval;
        sheet().StopUpdateTimer();
        EXPECT_EQ(sheet().m_nUpdateInterval, interval) << "the stored interval stays";
    }
}

TEST_F(AutoUpdate, AnIntervalChangedOnTheLXPageTakesEffectWhenTheTimerIsNextStarted)
{
    StartServer(true, false);
    OpenWindow();
    sheet().SendMessage(WM_COMMAND, ID_AUTO_UPDATE, 0);
    ASSERT_TRUE(sheet().m_bAutoUpdate);

    ASSERT_TRUE(sheet().SetActivePage(PAGE_LX));
    HWND interval = m_window->lxPage.GetDlgItem(IDC_UPDATE_INTERVAL);
    // The page takes the number over when the field loses the focus, so the field gets it first
    // and passes it on after the text is set.
    SetFocus(interval);
    SetWindowTextA(interval, "1");
    SetFocus(m_window->lxPage.GetDlgItem(IDC_FILTER_ROWS));
    ASSERT_EQ(sheet().m_nUpdateInterval, 1);
    // 1.5 seconds is longer than the new interval and far shorter than the old 60, so a tick here
    // would mean that the timer had been restarted too early.
    EXPECT_FALSE(TickWithin(sheet().m_hWnd, 1500)) << "the running timer keeps its minute";

    // This tick makes the second refresh and starts the timer again, now with the new interval.
    sheet().SendMessage(WM_TIMER, sheet().m_nTimerID, 0);
    EXPECT_EQ(ReceivedMacroCommands().size(), 2u);
    EXPECT_TRUE(TickWithin(sheet().m_hWnd, 3000)) << "restarted, the timer runs at one second";
    sheet().SendMessage(WM_COMMAND, ID_AUTO_UPDATE, 0);
}
}
