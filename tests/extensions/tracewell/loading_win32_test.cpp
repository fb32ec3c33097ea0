// tracewell's start and end under the stand-in host: the entry points in the
// protocol's order, each application recorded with its command library, the
// three dynamic commands, and nothing left behind by the unload.
#include "tests/extensions/tracewell/tracewell_host.h"

#include <algorithm>

namespace {
using LoadingTracewell = TracewellHost;

TEST_F(LoadingTracewell, AnswersTheEntryPointsInOrderUnderTheirNamesAndOrdinals)
{
    const std::vector<int> order = {1, 2, 3, 4};
    EXPECT_EQ(host().calls(), order);
    const EntryResults& results = host().entryResults();
    DWORD module = static_cast<DWORD>(reinterpret_cast<DWORD_PTR>(host().library()));
    EXPECT_EQ(results.version, ((module & 0xFFFF) << 16) + 1);
    EXPECT_EQ(results.compatibility, 1u);
    EXPECT_EQ(results.timeStamp, 0u);
    EXPECT_EQ(results.entry, 1);

    const char* const names[] = {nullptr,      "TPHVersion", "Compatibility",        "TimeStamp",      "Entry",
                                 "Exit",       "HandleTokenValReturn", "ValidateToken", "SendTknDlgProc",
                                 "ShowTknDlgProc"};
    for (int ordinal = 1; ordinal <= 9; ++ordinal)
        EXPECT_EQ(host().ExportName(ordinal), names[ordinal]) << "ordinal " << ordinal;
}

TEST_F(LoadingTracewell, EntryAddsItsOwnAtomAndExitDeletesIt)
{
    EXPECT_NE(GlobalFindAtomA("tracewell"), 0);
    EXPECT_EQ(host().Unload().exitResult, 1);
    EXPECT_EQ(GlobalFindAtomA("tracewell"), 0);
}

TEST_F(LoadingTracewell, EntryRegistersTheThreeCommandsForTheApplication)
{
    struct Expected
    {
        const wchar_t* name;
        const wchar_t* menuText;
        const wchar_t* buttonText;
        const wchar_t* hint;
    };
    const Expected expected[] = {
        {L"TPH Utilities", L"Dev Utilities", L"Dev Utilities", L"Developer Utilities"},
        {L"ShowTokens", L"Token Watcher", L"Token Watcher", L"Watch tokens sent by the application"},
        {L"SendTokens", L"Send Token", L"Send Token", L"Create a token to send to an application"},
    };
    std::vector<KTHETAINFO> commands = RegisteredCommands(host().applicationAtom());
    ASSERT_EQ(commands.size(), 3u);
    for (size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(std::wstring(commands[i].wzName), expected[i].name);
        EXPECT_EQ(std::wstring(commands[i].wzMenuText), expected[i].menuText);
        EXPECT_EQ(std::wstring(commands[i].wzButtonText), expected[i].buttonText);
        EXPECT_EQ(std::wstring(commands[i].wzHint), expected[i].hint);
        EXPECT_EQ(commands[i].wType, 6);
        EXPECT_EQ(commands[i].hBitmap, nullptr);
        EXPECT_NE(commands[i].wTempId, KD_NO_TEMPID);
    }
}

TEST_F(LoadingTracewell, EachApplicationIsAcceptedAndOnlyTheTwoKnownNamesGetACommandLibrary)
{
    EXPECT_TRUE(IsLoadedBesideProgram(kLexaroCommands));
    EXPECT_FALSE(IsLoadedBesideProgram(kVizmoraCommands));

    // Compared exactly: a soft hyphen after the name, which the locale's
    // comparison ignores, makes another application. (Atoms keep the letter
    // case of their first name, so case is checked in the Send tests.)
    for (const char* name : {"Tabulon", "Vizmora\xAD"}) {
        EXPECT_EQ(RecordApplication(name), 1u) << name;
        EXPECT_FALSE(IsLoadedBesideProgram(kVizmoraCommands)) << name;
    }
    EXPECT_EQ(RecordApplication("Vizmora"), 1u);
    EXPECT_TRUE(IsLoadedBesideProgram(kVizmoraCommands));

    host().Unload();
    EXPECT_FALSE(IsLoadedBesideProgram(kLexaroCommands)) << "the detach frees every command library";
    EXPECT_FALSE(IsLoadedBesideProgram(kVizmoraCommands));
}

TEST_F(LoadingTracewell, AnApplicationWithoutItsRegistryValueIsRecordedWithoutALibrary)
{
    host().Unload();
    m_registry.removeValue(HKEY_LOCAL_MACHINE, std::string(KPID_PIDS_KEY) + "\\Lexaro", KD_LANG_US);
    ASSERT_EQ(host().Load(kTracewell), LoadStatus::Loaded);
    EXPECT_EQ(host().entryResults().compatibility, 1u);
    EXPECT_FALSE(IsLoadedBesideProgram(kLexaroCommands));
}

TEST_F(LoadingTracewell, BeyondTenApplicationsNoneIsRecordedAndAllAreAccepted)
{
    const char* const names[] = {"App2", "App3", "App4", "App5", "App6", "App7", "App8", "App9", "App10", "App11"};
    for (const char* name : names)
        EXPECT_EQ(RecordApplication(name), 1u) << name;
    HWND dialog = OpenSendToken();
    ASSERT_TRUE(dialog);
    std::vector<std::string> applications = ComboItems(GetDlgItem(dialog, 1003));
    EXPECT_EQ(applications.size(), 10u);
    EXPECT_EQ(std::count(applications.begin(), applications.end(), "App11"), 0);
    EXPECT_EQ(std::count(applications.begin(), applications.end(), "App10"), 1);
}

TEST_F(LoadingTracewell, UnloadingWithBothDialogsOpenLeavesNoWindowBehind)
{
    ASSERT_TRUE(OpenShowTokens());
    ASSERT_TRUE(OpenSendToken());
    UnloadReport report = host().Unload();
    EXPECT_EQ(report.windowsLeftOpen, 0);
    EXPECT_EQ(FindDialog("Show Tokens"), nullptr);
    EXPECT_EQ(FindDialog("Send Token"), nullptr);
    auto managed = SharedCodeTestEntry<PFN_KdTestManagedDialogCount>("KdTestManagedDialogCount");
    ASSERT_TRUE(managed);
    EXPECT_EQ(managed(), 0);
}
}
