// Loading and unloading an extension: the entry points in the protocol's
// order, and each way a library can fail to load leaving nothing behind.
#include "tests/suite/exthost/probe_library.h"

#include <gtest/gtest.h>

namespace {
bool IsLoaded(const char* library)
{
    return GetModuleHandleA(library) != nullptr;
}

TEST(ExtensionLoading, CallsVersionCompatibilityTimeStampAndEntryThenExitAtTheUnload)
{
    ExtensionHost host("Lexaro");
    ASSERT_EQ(host.Load(kProbeLibrary), LoadStatus::Loaded);
    EXPECT_EQ(host.calls(), (std::vector<int>{1, 2, 3, 4}));

    const EntryResults& results = host.entryResults();
    DWORD moduleLow = LOWORD(reinterpret_cast<DWORD_PTR>(host.library()));
    EXPECT_EQ(results.version, (moduleLow << 16) + 1);
    EXPECT_EQ(results.compatibility, 1u);
    EXPECT_EQ(results.timeStamp, 0u);
    EXPECT_EQ(results.entry, 1) << "only the low 16 bits of the entry's answer count";

    UnloadReport report = host.Unload();
    EXPECT_TRUE(report.wasLoaded);
    EXPECT_EQ(report.exitResult, 1);
    EXPECT_EQ(report.windowsLeftOpen, 0);
    EXPECT_EQ(host.calls(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(IsLoaded(kProbeLibrary));
}

TEST(ExtensionLoading, FindsTheExportNameOfEachOrdinal)
{
    ExtensionHost host("Lexaro");
    ASSERT_EQ(host.Load(kProbeLibrary), LoadStatus::Loaded);
    const char* const expected[] = {"TPHVersion", "TPHCompatibility", "TPHTimeStamp",
                                    "TPHEntry", "TPHExit", "TPHHandleTokenValReturn",
                                    "TPHValidateToken", "CreateTPC_DlgProc", "FindTPC_DlgProc"};
    for (int ordinal = 1; ordinal <= 9; ++ordinal)
        EXPECT_EQ(host.ExportName(ordinal), expected[ordinal - 1]) << "ordinal " << ordinal;
}

TEST(ExtensionLoading, AFailedLoadCallsNothingAndKeepsNoLibrary)
{
    struct Case
    {
        const char* library;
        const char* application;
        bool refuseAttach;
        LoadStatus status;
        std::vector<int> calls;
    };
    const Case cases[] = {
        {"no_such_extension.dll", "Lexaro", false, LoadStatus::LibraryMissing, {}},
        {"xtprobe_noval.dll", "Lexaro", false, LoadStatus::EntryPointMissing, {}},
        {kProbeLibrary, "Lexaro", true, LoadStatus::AttachFailed, {}},
        {kProbeLibrary, PROBE_DECLINED_APP, false, LoadStatus::Declined, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library + std::string(" for ") + c.application);
        SetEnvironmentVariableA(PROBE_REFUSE_ATTACH, c.refuseAttach ? "1" : nullptr);
        ExtensionHost host(c.application);
        LoadStatus status = host.Load(c.library);
        EXPECT_EQ(status, c.status) << LoadStatusText(status);
        EXPECT_FALSE(host.loaded());
        EXPECT_EQ(host.calls(), c.calls);
        EXPECT_FALSE(IsLoaded(c.library));
        EXPECT_FALSE(host.Unload().wasLoaded) << "nothing to exit";
        EXPECT_EQ(host.DeliverToken(PROBE_SEND_TKN), 0u);
    }
    SetEnvironmentVariableA(PROBE_REFUSE_ATTACH, nullptr);
}

TEST(ExtensionLoading, ClosesTheDialogsTheLibraryLeftOpenWithoutCallingIntoIt)
{
    ExtensionHost host("Lexaro");
    ASSERT_EQ(host.Load(kProbeLibrary), LoadStatus::Loaded);
    EXPECT_EQ(host.DeliverToken(PROBE_DIALOG_TKN), 1u);
    EXPECT_EQ(host.DeliverToken(PROBE_DIALOG_TKN), 1u);
    HWND dialog = FindWindowA("#32770", "Probe");
    ASSERT_TRUE(dialog);

    EXPECT_EQ(host.Unload().windowsLeftOpen, 2);
    EXPECT_FALSE(IsWindow(dialog));
    host.PumpMessages();
}

TEST(ExtensionLoading, ValidationAsksTheLibraryAboutOneTokenId)
{
    ExtensionHost host("Lexaro");
    ASSERT_EQ(host.Load(kProbeLibrary), LoadStatus::Loaded);
    EXPECT_EQ(host.ValidateToken(PROBE_SEND_TKN), 0x10001u);
    EXPECT_EQ(host.ValidateToken(0x1234), 0u);
    EXPECT_EQ(host.calls(), (std::vector<int>{1, 2, 3, 4, 7, 7}));
    EXPECT_EQ(host.outstandingBlocks(), 0);
}
}
