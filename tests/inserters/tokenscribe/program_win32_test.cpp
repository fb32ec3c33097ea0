// tokenscribe.exe as a user meets it, against the stand-in shared code and
// stand-in IDE windows of this process.
#include "scribe_fixture.h"

#include "inserters/tokenscribe/compiler_choice.h"
#include "inserters/tokenscribe/shared_procs.h"
#include "tests/support/child_process.h"
#include "tests/support/child_windows.h"
#include "tests/support/fake_editors.h"
#include "tests/support/program_folder.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/wait_until.h"

#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

const char kNotRunning[] =
    "Either the compiler you chose is not running or\nan edit window in the compiler is not displayed!";

std::string Program()
{
    return TestProgramFolder() + "\\tokenscribe.exe";
}

int Enters(FakeEditors& fakes, HWND editor)
{
    std::vector<KeyMessage> log = fakes.log(editor);
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const KeyMessage& message) {
        return message.message == WM_KEYDOWN && message.wParam == VK_RETURN;
    }));
}

// The characters typed, and Enter as '\n'. The program sends the characters
// and posts the key-downs, so between lines only the order of the two kinds
// is open; the characters of all lines arrive in order.
std::string CharactersTyped(FakeEditors& fakes, HWND editor)
{
    std::string typed;
    for (const KeyMessage& message : fakes.log(editor))
        if (message.message == WM_CHAR)
            typed += static_cast<char>(message.wParam);
    return typed;
}

class ProgramTest : public testing::Test
{
protected:
    void storeCompiler(int compiler)
    {
        if (compiler == 0)
            m_registry.removeValue(HKEY_LOCAL_MACHINE, COMPILER_CHOICE_KEY, COMPILER_CHOICE_VALUE);
        else
            m_registry.setDword(HKEY_LOCAL_MACHINE, COMPILER_CHOICE_KEY, COMPILER_CHOICE_VALUE, compiler);
    }

    // Closes the command inserter, which ends the program with 0.
    void closeInserter(ChildProcess& program, HWND inserter)
    {
        Click(inserter, KMAC_ID_CLOSE);
        ASSERT_TRUE(program.waitForExit(10000));
        EXPECT_EQ(program.exitCode(), 0u);
    }

    void insert(HWND inserter, const char* command)
    {
        SetDlgItemTextA(inserter, KMAC_ID_TEXT, command);
        Click(inserter, KMAC_ID_INSERT);
    }

    RegistryFixture m_registry;
    TestCommandLibraries m_libraries;
    FakeEditors m_fakes;
};

TEST_F(ProgramTest, WithNoStoredChoiceTheCompilerDialogComesFirstAndKeepsTheChoice)
{
    storeCompiler(0);
    DevEnv delphi = m_fakes.openDelphi();
    ChildProcess program(Program());

    HWND dialog = program.waitForWindow("Compiler Choices");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kCompilerVisualCpp), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(dialog, kCompilerDelphi), static_cast<UINT>(BST_UNCHECKED));
    Click(dialog, kCompilerDelphi);
    Click(dialog, IDOK);

    EXPECT_TRUE(WaitUntil([] { return ReadCompilerType() == kCompilerDelphi; }));
    EXPECT_EQ(RegistryFixture::readDword(HKEY_LOCAL_MACHINE, COMPILER_CHOICE_KEY, COMPILER_CHOICE_VALUE),
              std::optional<DWORD>(102));
    HWND inserter = program.waitForWindow("Insert Token Information");
    ASSERT_NE(inserter, nullptr);
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(GetPropA(inserter, KMAC_PROP_FLAGS)), 3751u);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(inserter, KMAC_ID_BUTTON_A)));
    EXPECT_EQ(ForeignWindowText(GetDlgItem(inserter, KMAC_ID_BUTTON_B)), "C&ompilers");

    insert(inserter, "Lexaro.US.SelectWord()");
    EXPECT_TRUE(WaitUntil([&] { return Enters(m_fakes, delphi.editor) == 3; }));
    closeInserter(program, inserter);
}

TEST_F(ProgramTest, ChoosingACompilerThatIsNotRunningSaysSoWhenTheDialogHasClosed)
{
    storeCompiler(0);
    ChildProcess program(Program());
    HWND dialog = program.waitForWindow("Compiler Choices");
    ASSERT_NE(dialog, nullptr);
    Click(dialog, IDOK);

    std::string caption;
    std::string text;
    HWND box = WaitForMessageBox(program, &caption, &text);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(IsWindowVisible(dialog)) << "the dialog has ended";
    EXPECT_EQ(caption, "Insert Token Information");
    EXPECT_EQ(text, kNotRunning);
    EXPECT_EQ(ReadCompilerType(), kCompilerVisualCpp);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    // The box bears the inserter's title.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    HWND inserter = program.waitForWindow("Insert Token Information");
    ASSERT_NE(inserter, nullptr);
    closeInserter(program, inserter);
}

TEST_F(ProgramTest, AnInsertedCommandIsTypedIntoTheStoredCompilersEditorAtOnce)
{
    struct Case
    {
        int compiler;
        std::function<DevEnv(FakeEditors&)> open;
        std::string typed;
    };
    const Case cases[] = {
        {kCompilerVisualCpp, [](FakeEditors& fakes) { return fakes.openVisualCpp(); },
         "InitTkn( 2 );AddTknParm( 0, eParmWordSigned, 0x0000, (PARAMETER)3 );"
         "AddTknParm( 1, eParmWordSigned, 0x0000, (PARAMETER)4 );SendTkn( LX_TableCreate );FreeTkn( );"},
        {kCompilerBorland, [](FakeEditors& fakes) { return fakes.openBorlandCpp(); },
         "InitTkn( 2 );AddTknParm( 0, eParmWordSigned, 0x0000, (PARAMETER)3 );"
         "AddTknParm( 1, eParmWordSigned, 0x0000, (PARAMETER)4 );SendTkn( LX_TableCreate );FreeTkn( );"},
        {kCompilerDelphi, [](FakeEditors& fakes) { return fakes.openDelphi(); },
         "InitTkn( 2 );AddTknParm( 0, eParmWordSigned, $0000, PARAMETER(3) );"
         "AddTknParm( 1, eParmWordSigned, $0000, PARAMETER(4) );SendTkn( LX_TableCreate );FreeTkn( );"},
    };
    for (const Case& row : cases) {
        storeCompiler(row.compiler);
        FakeEditors fakes;
        DevEnv ide = row.open(fakes);
        ChildProcess program(Program());
        HWND inserter = program.waitForWindow("Insert Token Information");
        ASSERT_NE(inserter, nullptr) << row.compiler;

        insert(inserter, "Lexaro.US.TableCreate(3,4)");

        EXPECT_TRUE(WaitUntil([&] { return Enters(fakes, ide.editor) == 5; })) << row.compiler;
        EXPECT_EQ(CharactersTyped(fakes, ide.editor), row.typed) << row.compiler;
        closeInserter(program, inserter);
    }
}

TEST_F(ProgramTest, WithTheChosenCompilerNotRunningAnInsertedCommandIsNotTyped)
{
    storeCompiler(kCompilerBorland);
    DevEnv delphi = m_fakes.openDelphi();
    ChildProcess program(Program());
    HWND inserter = program.waitForWindow("Insert Token Information");
    ASSERT_NE(inserter, nullptr);

    insert(inserter, "Lexaro.US.SelectWord()");

    std::string caption;
    std::string text;
    HWND box = WaitForMessageBox(program, &caption, &text);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(caption, "Insert Token Information");
    EXPECT_EQ(text, kNotRunning);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(CharactersTyped(m_fakes, delphi.editor), "");
    closeInserter(program, inserter);
}

// A box that follows a typed command, which left the editor in front, is
// the command inserter's, and in front of the editor.
TEST_F(ProgramTest, ABoxAfterTypingIsTheInsertersAndInFrontOfTheEditor)
{
    storeCompiler(kCompilerDelphi);
    DevEnv delphi = m_fakes.openDelphi();
    ChildProcess program(Program());
    HWND inserter = program.waitForWindow("Insert Token Information");
    ASSERT_NE(inserter, nullptr);
    insert(inserter, "Lexaro.US.SelectWord()");
    ASSERT_TRUE(WaitUntil([&] { return Enters(m_fakes, delphi.editor) == 3; }));

    insert(inserter, "Lexaro.US.TableCreate(,3)");

    std::string caption;
    std::string text;
    HWND box = WaitForMessageBox(program, &caption, &text);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text, "Parameter 1 is required");
    EXPECT_EQ(GetWindow(box, GW_OWNER), inserter);
    EXPECT_TRUE(WaitUntil([&] { return IsAbove(box, delphi.top); })) << "the box lies behind the editor";
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    closeInserter(program, inserter);
}

TEST_F(ProgramTest, TheInsertersCompilersButtonChangesTheCompilerTypedInto)
{
    storeCompiler(kCompilerDelphi);
    DevEnv delphi = m_fakes.openDelphi();
    DevEnv borland = m_fakes.openBorlandCpp();
    ChildProcess program(Program());
    HWND inserter = program.waitForWindow("Insert Token Information");
    ASSERT_NE(inserter, nullptr);

    Click(inserter, KMAC_ID_BUTTON_B);
    HWND dialog = program.waitForWindow("Compiler Choices");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(IsDlgButtonChecked(dialog, kCompilerDelphi), static_cast<UINT>(BST_CHECKED)) << "the current choice";
    Click(dialog, kCompilerBorland);
    Click(dialog, IDOK);
    EXPECT_TRUE(WaitUntil([] { return ReadCompilerType() == kCompilerBorland; }));

    insert(inserter, "Lexaro.US.SelectWord()");
    EXPECT_TRUE(WaitUntil([&] { return Enters(m_fakes, borland.editor) == 3; }));
    EXPECT_EQ(CharactersTyped(m_fakes, delphi.editor), "");
    closeInserter(program, inserter);
}

// The text's pointer means something only inside the program: a text that
// another process sends or posts is not read.
TEST_F(ProgramTest, AnotherProcesssTextIsNotTaken)
{
    storeCompiler(kCompilerDelphi);
    DevEnv delphi = m_fakes.openDelphi();
    ChildProcess program(Program());
    HWND inserter = program.waitForWindow("Insert Token Information");
    ASSERT_NE(inserter, nullptr);
    HWND window = FindWindowA("TknCodeInserter", nullptr);
    UINT shared = g_shared.KshSharedMsg();
    LPARAM foreign = reinterpret_cast<LPARAM>("Lexaro.US.SelectWord()");

    SendMessageA(window, shared, KMAC_INSERTTEXT, foreign);
    PostMessageA(window, shared, KMAC_INSERTTEXT, foreign);
    PostMessageA(window, shared, KMAC_INSERTTEXT, 0x10);

    insert(inserter, "Lexaro.US.?Cursor()");
    EXPECT_TRUE(WaitUntil([&] { return Enters(m_fakes, delphi.editor) == 3; }));
    Sleep(100);
    EXPECT_EQ(CharactersTyped(m_fakes, delphi.editor), "InitTkn( 0 );SendTkn( LX_QCursor );FreeTkn( );");
    closeInserter(program, inserter);
}

TEST_F(ProgramTest, ASecondStartSaysTheFirstIsRunningAndEnds)
{
    storeCompiler(kCompilerDelphi);
    m_fakes.openDelphi();
    ChildProcess first(Program());
    HWND inserter = first.waitForWindow("Insert Token Information");
    ASSERT_NE(inserter, nullptr);

    ChildProcess second(Program());
    std::string caption;
    std::string text;
    HWND box = WaitForMessageBox(second, &caption, &text);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(caption, "Token Code Inserter");
    EXPECT_EQ(text, "Token Code Inserter is already running!");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(second.waitForExit(10000));
    EXPECT_EQ(second.exitCode(), 0u);
    closeInserter(first, inserter);
}

TEST_F(ProgramTest, TheAboutBoxOpensOnItsCommand)
{
    storeCompiler(kCompilerDelphi);
    m_fakes.openDelphi();
    ChildProcess program(Program());
    HWND inserter = program.waitForWindow("Insert Token Information");
    ASSERT_NE(inserter, nullptr);

    PostMessageA(FindWindowA("TknCodeInserter", nullptr), WM_COMMAND, 1003, 0);
    HWND about = program.waitForWindow("About Marrowlane");
    ASSERT_NE(about, nullptr);
    Click(about, IDOK);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(about); }));
    closeInserter(program, inserter);
}

// A copy of the program in a folder of its own: the shared code is only
// where the registry says.
class CopiedProgramTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CopyFileA(Program().c_str(), (m_folder + "\\tokenscribe.exe").c_str(), FALSE));
    }
    ScratchFolder m_scratch;
    const std::string m_folder = m_scratch.path();
};

TEST_F(CopiedProgramTest, WithoutTheCommandInserterLibraryItSaysSoAndEnds)
{
    m_registry.removeValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brindle\\KDLegacy", "7");
    ChildProcess program(m_folder + "\\tokenscribe.exe", "", m_folder);

    std::string caption = "?";
    std::string text;
    HWND box = WaitForMessageBox(program, &caption, &text);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(caption, "");
    EXPECT_EQ(text, "Unable to locate or load CMDINS70.DLL.");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(program.waitForExit(10000));
    EXPECT_EQ(program.exitCode(), static_cast<DWORD>(-1));
}

TEST_F(CopiedProgramTest, FindsTheSharedCodeThroughTheRegistry)
{
    m_registry.setString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brindle\\KDLegacy", "7", TestProgramFolder());
    storeCompiler(kCompilerDelphi);
    DevEnv delphi = m_fakes.openDelphi();
    ChildProcess program(m_folder + "\\tokenscribe.exe", "", m_folder);

    HWND inserter = program.waitForWindow("Insert Token Information");
    ASSERT_NE(inserter, nullptr);
    insert(inserter, "Lexaro.US.SelectWord()");
    EXPECT_TRUE(WaitUntil([&] { return Enters(m_fakes, delphi.editor) == 3; }));
    closeInserter(program, inserter);
}

}
