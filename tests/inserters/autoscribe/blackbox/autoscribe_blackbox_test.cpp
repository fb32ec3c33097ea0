#include "autoscribe_process.h"

#include "tests/support/fake_editors.h"
#include "tests/support/program_folder.h"
#include "tests/support/registry_fixture.h"

#include "suite/include/cmdins70.h"
#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace {
const char kSettingsKey[] = "Software\\Brindle\\OLE Code Generator";
const char kInsertInto[] = "Insert into which application?";
const char kTabulonWarning[] = "OLE Automation Code Inserter for Tabulon";

// The switch as the program stores it: four bytes, REG_BINARY.
std::optional<DWORD> ReadSwitch(const char* name)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    LONG status = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_BINARY || size != sizeof value)
        return std::nullopt;
    return value;
}

class AutoscribeBlackBoxTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (VkKeyScanA('a') != 0x41)
            GTEST_SKIP() << "the keyboard layout is not US";
        m_registry.setValue(HKEY_LOCAL_MACHINE, kSettingsKey, "Debug Mode", REG_BINARY, {0, 0, 0, 0});
        m_registry.setValue(HKEY_LOCAL_MACHINE, kSettingsKey, "Suppress Tabulon Warning", REG_BINARY, {1, 0, 0, 0});
        m_registry.removeValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brindle\\KDLegacy", "7");
    }

    // The program's command inserter, titled for the target.
    static HWND Inserter(AutoscribeProcess& program, const char* title)
    {
        return program.waitForDialog(title);
    }
    // Closes the inserter, which ends the program.
    static int CloseInserter(AutoscribeProcess& program, HWND inserter)
    {
        Click(inserter, KMAC_ID_CLOSE);
        return program.wait();
    }
    // The texts as the suite's recorder hands over the commands it records.
    static void Record(HWND recorder, std::initializer_list<const wchar_t*> texts)
    {
        for (const wchar_t* text : texts) {
            COPYDATASTRUCT data = {CMDINS_COPY_TEXT, static_cast<DWORD>((wcslen(text) + 1) * sizeof(WCHAR)),
                                   const_cast<wchar_t*>(text)};
            EXPECT_EQ(SendMessageA(recorder, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
        }
    }
    // The editor's lines once it has had count Enters.
    std::vector<std::string> TypedLines(HWND editor, size_t count)
    {
        WaitUntil([&] {
            m_fakes.sync();
            size_t enters = 0;
            for (const KeyMessage& m : m_fakes.log(editor))
                enters += m.message == WM_KEYDOWN && m.wParam == VK_RETURN;
            return enters >= count;
        });
        return m_fakes.lines(editor);
    }

    RegistryFixture m_registry;
    FakeEditors m_fakes;
};

TEST_F(AutoscribeBlackBoxTest, WithoutAnEnvironmentItSaysWhatMustRun)
{
    AutoscribeProcess program;
    EXPECT_EQ(program.takeBox(),
              (CaughtBox{"OLE Code Inserter",
                        "Error: Cannot locate a valid code window. Tabulon, Delphi, Ledgerine, Visual Basic, or Excel "
                        "must be running with their code window visible in order to use Tessamer. "}));
    EXPECT_EQ(program.wait(), 0);
}

TEST_F(AutoscribeBlackBoxTest, OneEnvironmentOpensTheInserterTitledForIt)
{
    m_fakes.openLedgerine();
    AutoscribeProcess program;
    HWND inserter = Inserter(program, "OLE Code Inserter for Ledgerine");
    ASSERT_NE(inserter, nullptr);
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(GetPropA(inserter, KMAC_PROP_FLAGS)), 3239u);
    EXPECT_EQ(ForeignWindowText(GetDlgItem(inserter, KMAC_ID_BUTTON_A)), "Initialize OLE");
    EXPECT_EQ(ForeignWindowText(GetDlgItem(inserter, KMAC_ID_BUTTON_B)), "&Record");
    EXPECT_EQ(FindWindowA("#32770", kInsertInto), nullptr);
    EXPECT_EQ(CloseInserter(program, inserter), 0);
}

TEST_F(AutoscribeBlackBoxTest, SeveralEnvironmentsAskWhichOneAndThePickNamesTheInserter)
{
    DevEnv delphi = m_fakes.openDelphi();
    DevEnv excel = m_fakes.openExcel();
    AutoscribeProcess program;
    HWND paste = program.waitForDialog(kInsertInto);
    ASSERT_NE(paste, nullptr);
    const struct
    {
        int id;
        bool enabled;
        bool checked;
    } kButtons[] = {{1002, true, true}, {1003, false, false}, {1004, false, false}, {1005, true, false},
                    {1012, false, false}};
    for (const auto& button : kButtons) {
        HWND radio = GetDlgItem(paste, button.id);
        EXPECT_EQ(IsWindowEnabled(radio) != FALSE, button.enabled) << button.id;
        EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0) == BST_CHECKED, button.checked) << button.id;
    }
    Click(paste, 1005);
    EXPECT_TRUE(WaitUntil([&] { return SendMessageA(GetDlgItem(paste, 1005), BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    Click(paste, IDOK);
    HWND inserter = Inserter(program, "OLE Code Inserter for Excel");
    ASSERT_NE(inserter, nullptr);

    // The pick is the target: an inserted command goes to Excel's sheet.
    SetDlgItemTextA(inserter, KMAC_ID_TEXT, "Lexaro.US.SelectWord()");
    Click(inserter, KMAC_ID_INSERT);
    EXPECT_EQ(TypedLines(excel.editor, 1), (std::vector<std::string>{"objLX.SelectWord "}));
    EXPECT_TRUE(m_fakes.lines(delphi.editor).empty());
    EXPECT_EQ(CloseInserter(program, inserter), 0);
}

TEST_F(AutoscribeBlackBoxTest, CancellingTheChoiceEndsTheProgram)
{
    m_fakes.openExcel();
    m_fakes.openLedgerine();
    AutoscribeProcess program;
    HWND paste = program.waitForDialog(kInsertInto);
    ASSERT_NE(paste, nullptr);
    Click(paste, 1012);
    Click(paste, IDCANCEL);
    EXPECT_EQ(program.wait(), 0);
}

TEST_F(AutoscribeBlackBoxTest, AnInsertedCommandIsTypedWithItsPercentSignsAsTheyStand)
{
    DevEnv basic = m_fakes.openVisualBasic();
    AutoscribeProcess program;
    HWND inserter = Inserter(program, "OLE Code Inserter for Visual Basic");
    ASSERT_NE(inserter, nullptr);
    SetDlgItemTextA(inserter, KMAC_ID_TEXT, "Lexaro.US.Type(Text: \"%s %d %n\")");
    Click(inserter, KMAC_ID_INSERT);
    EXPECT_EQ(TypedLines(basic.editor, 1), (std::vector<std::string>{"objLX.Type \"%s %d %n\""}));
    EXPECT_EQ(CloseInserter(program, inserter), 0);
}

TEST_F(AutoscribeBlackBoxTest, RecordedCommandsAreTypedAtStop)
{
    DevEnv basic = m_fakes.openVisualBasic();
    AutoscribeProcess program;
    HWND inserter = Inserter(program, "OLE Code Inserter for Visual Basic");
    ASSERT_NE(inserter, nullptr);
    Click(inserter, KMAC_ID_BUTTON_B);
    HWND record = program.waitForDialog("OLE Code Inserter ");
    ASSERT_NE(record, nullptr);
    HWND recorder = program.waitForHiddenWindow(CMDINS_RECORDER_CLASS);
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(IsWindowVisible(inserter));
    Record(recorder, {L"Lexaro.US.MarginLeft(Left: 1p)", L"Lexaro.US.SelectWord()"});
    EXPECT_TRUE(m_fakes.lines(basic.editor).empty());
    PostMessageA(record, WM_COMMAND, 2002, 0);
    EXPECT_EQ(TypedLines(basic.editor, 2), (std::vector<std::string>{"objLX.MarginLeft 16  ", "objLX.SelectWord "}));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(inserter) != FALSE; }));
    EXPECT_EQ(CloseInserter(program, inserter), 0);
}

TEST_F(AutoscribeBlackBoxTest, ALoneQuoteAfterAnEmptySlotIsTypedForExcelInsertedAndRecorded)
{
    DevEnv excel = m_fakes.openExcel();
    AutoscribeProcess program;
    HWND inserter = Inserter(program, "OLE Code Inserter for Excel");
    ASSERT_NE(inserter, nullptr);
    // The click is posted: each text waits for its line before the next is set.
    SetDlgItemTextA(inserter, KMAC_ID_TEXT, "Lexaro.US.Cmd(; ;\")");
    Click(inserter, KMAC_ID_INSERT);
    EXPECT_EQ(TypedLines(excel.editor, 1), (std::vector<std::string>{"objLX.Cmd ', 0  "}));
    SetDlgItemTextA(inserter, KMAC_ID_TEXT, "Lexaro.US.Cmd(1; ;\")");
    Click(inserter, KMAC_ID_INSERT);
    EXPECT_EQ(TypedLines(excel.editor, 2), (std::vector<std::string>{"objLX.Cmd ', 0  ", "objLX.Cmd 1', 0  "}));

    Click(inserter, KMAC_ID_BUTTON_B);
    HWND record = program.waitForDialog("OLE Code Inserter ");
    HWND recorder = program.waitForHiddenWindow(CMDINS_RECORDER_CLASS);
    ASSERT_NE(recorder, nullptr);
    Record(recorder, {L"Lexaro.US.Cmd(; ;\")", L"Lexaro.US.Cmd(1; ;\")", L"Lexaro.US.SelectWord()"});
    PostMessageA(record, WM_COMMAND, 2002, 0);
    EXPECT_EQ(TypedLines(excel.editor, 5),
              (std::vector<std::string>{"objLX.Cmd ', 0  ", "objLX.Cmd 1', 0  ", "objLX.Cmd ', 0  ",
                                        "objLX.Cmd 1', 0  ", "objLX.SelectWord "}));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(inserter) != FALSE; }));
    EXPECT_EQ(CloseInserter(program, inserter), 0);
}

TEST_F(AutoscribeBlackBoxTest, InitializeOleTypesTheDeclarationsAndInitialisations)
{
    DevEnv basic = m_fakes.openVisualBasic();
    AutoscribeProcess program;
    HWND inserter = Inserter(program, "OLE Code Inserter for Visual Basic");
    ASSERT_NE(inserter, nullptr);
    Click(inserter, KMAC_ID_BUTTON_A);
    HWND choose = program.waitForDialog("Initialize OLE Variables");
    ASSERT_NE(choose, nullptr);
    SendMessageA(GetDlgItem(choose, 1014), BM_SETCHECK, BST_CHECKED, 0);
    SendMessageA(GetDlgItem(choose, 1019), BM_SETCHECK, BST_CHECKED, 0);
    Click(choose, IDOK);
    for (const char* caption : {"OLE Automation Variable Declaration", "OLE Automation Variable Initialization"}) {
        HWND place = program.waitForDialog(caption);
        ASSERT_NE(place, nullptr) << caption;
        Click(place, IDOK);
        WaitUntil([&] { return !IsWindow(place); });
    }
    EXPECT_EQ(TypedLines(basic.editor, 4),
              (std::vector<std::string>{"Dim objLX As Variant", "Dim objTB As Variant",
                                        "Set objLX = CreateObject ( \"Lexaro.Runetalk\")",
                                        "Set objTB = CreateObject ( \"Tabulon.Runetalk\")"}));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(inserter) != FALSE; }));
    EXPECT_EQ(CloseInserter(program, inserter), 0);
}

TEST_F(AutoscribeBlackBoxTest, TheTabulonWarningShowsUntilItIsSuppressed)
{
    m_fakes.openTabulon();
    m_registry.removeValue(HKEY_LOCAL_MACHINE, kSettingsKey, "Suppress Tabulon Warning");
    {
        AutoscribeProcess program;
        HWND warning = program.waitForDialog(kTabulonWarning);
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(ReadSwitch("Suppress Tabulon Warning"), std::optional<DWORD>(0));
        Click(warning, IDCANCEL);
        EXPECT_EQ(program.wait(), 0);
    }
    {
        AutoscribeProcess program;
        HWND warning = program.waitForDialog(kTabulonWarning);
        ASSERT_NE(warning, nullptr);
        SendMessageA(GetDlgItem(warning, 1013), BM_SETCHECK, BST_CHECKED, 0);
        Click(warning, IDOK);
        HWND inserter = Inserter(program, "OLE Code Inserter for Tabulon");
        ASSERT_NE(inserter, nullptr);
        EXPECT_EQ(ReadSwitch("Suppress Tabulon Warning"), std::optional<DWORD>(1));
        EXPECT_EQ(CloseInserter(program, inserter), 0);
    }
    {
        AutoscribeProcess program;
        HWND inserter = Inserter(program, "OLE Code Inserter for Tabulon");
        ASSERT_NE(inserter, nullptr);
        EXPECT_EQ(FindWindowA("#32770", kTabulonWarning), nullptr);
        EXPECT_EQ(CloseInserter(program, inserter), 0);
    }
}

TEST_F(AutoscribeBlackBoxTest, ASecondCopyOnlyBringsTheFirstCopysInserterToTheFront)
{
    m_fakes.openVisualBasic();
    AutoscribeProcess first;
    HWND inserter = Inserter(first, "OLE Code Inserter for Visual Basic");
    ASSERT_NE(inserter, nullptr);
    SetForegroundWindow(GetDesktopWindow());
    {
        // A box would keep it from ending.
        AutoscribeProcess second;
        EXPECT_EQ(second.wait(), 0);
    }
    EXPECT_EQ(GetForegroundWindow(), inserter);
    EXPECT_EQ(CloseInserter(first, inserter), 0);
}
}

namespace {
// A copy of the program in a folder without the shared code, which it then
// finds only through the shared-code folder it makes current.
class LoneCopyTest : public AutoscribeBlackBoxTest
{
protected:
    void SetUp() override
    {
        AutoscribeBlackBoxTest::SetUp();
        char temp[MAX_PATH] = "";
        GetTempPathA(sizeof temp, temp);
        m_folder = std::string(temp) + "autoscribe alone";
        CreateDirectoryA(m_folder.c_str(), nullptr);
        m_copy = m_folder + "\\autoscribe.exe";
        ASSERT_TRUE(CopyFileA(BuiltProgram().c_str(), m_copy.c_str(), FALSE));
        m_fakes.openVisualBasic();
    }
    void TearDown() override
    {
        DeleteFileA(m_copy.c_str());
        RemoveDirectoryA(m_folder.c_str());
    }

    std::string m_folder;
    std::string m_copy;
};

TEST_F(LoneCopyTest, WithoutTheSharedCodeItSaysSo)
{
    AutoscribeProcess program(m_copy);
    EXPECT_EQ(program.takeBox(),
              (CaughtBox{"OLE Code Inserter", "Error: Kindrel DLL's could not be found or loaded."}));
    EXPECT_EQ(program.wait(), 0);
}

TEST_F(LoneCopyTest, TheSharedCodeFolderIsWhereItFindsTheLibraries)
{
    m_registry.setString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brindle\\KDLegacy", "7", TestProgramFolder());
    AutoscribeProcess program(m_copy);
    HWND inserter = Inserter(program, "OLE Code Inserter for Visual Basic");
    ASSERT_NE(inserter, nullptr);
    EXPECT_EQ(CloseInserter(program, inserter), 0);
}
}
