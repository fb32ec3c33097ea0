// devenv_standin.exe as a user and the code inserters meet it: started with
// one environment's name, its editor found from outside by the window
// classes an inserter looks for, typed into, and saved.
#include "tests/support/child_process.h"
#include "tests/support/child_windows.h"
#include "tests/support/file_text.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/wait_until.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string Program()
{
    return TestProgramFolder() + "\\devenv_standin.exe";
}

HWND Child(HWND parent, const char* className)
{
    // The check on the parent matters: FindWindowExA with a null parent searches the top-level
    // windows, so a frame not yet open could lead to some other program's window. With it, nested
    // lookups pass the null through.
    return parent != nullptr ? FindWindowExA(parent, nullptr, className, nullptr) : nullptr;
}

HWND ActiveMdiChild(HWND frame)
{
    HWND client = Child(frame, "MDIClient");
    // The active child comes back as the message's result, with no pointer involved, so this works
    // on a window of another process.
    return client != nullptr ? reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) : nullptr;
}

// What an inserter types into: a line typed, as the inserters end it.
void TypeLine(HWND editor, const std::string& text)
{
    // Posted messages are handled in the order they were posted. The cast to BYTE keeps a
    // character above 0x7F from being sign-extended into a large WPARAM.
    for (char c : text)
        PostMessageA(editor, WM_CHAR, static_cast<BYTE>(c), 1);
    // Return goes as a key press and release, not as a character. In the release, the two top bits
    // say that the key was down and is now going up; the low 1 is the repeat count.
    PostMessageA(editor, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageA(editor, WM_KEYUP, VK_RETURN, 0xC0000001);
}

class DevEnvStandinTest : public testing::Test
{
protected:
    // Clicks Save and waits for the file to read `expected`.
    bool SavesAs(HWND saveWindow, const std::string& path, const std::string& expected)
    {
        Click(saveWindow, 1);
        // The program saves in its own process, so the file is read again until it matches; a
        // wrong text shows up as a timeout.
        return WaitUntil([&] { return ReadWholeFile(path) == expected; });
    }

    ScratchFolder m_scratch;
};

TEST_F(DevEnvStandinTest, EachEnvironmentOpensWhereItsInserterLooksAndSavesWhatWasTyped)
{
    struct Case
    {
        const char* name;
        const char* title;
        // A function rather than a handle, because the window does not exist yet when the table is
        // built and the search is repeated until it succeeds.
        std::function<HWND()> editor;  // found as the inserter finds it
    } cases[] = {
        {"visualcpp", "Visual C++",
         [] {
             return Child(Child(ActiveMdiChild(FindWindowA("Afx:400000:8:10003:0:0", nullptr)), "AfxMDIFrame40"),
                          "Afx:400000:8");
         }},
        {"borland", "Borland C++", [] { return Child(ActiveMdiChild(FindWindowA("OWL_CPPFRAME", nullptr)), "EditWindClass"); }},
        {"delphi", "Delphi",
         [] {
             // The editor's window is a top-level one here, not a child of the main window, so the
             // main window is only checked for existence.
             return FindWindowA("TAppBuilder", nullptr) ? Child(FindWindowA("TEditWindow", nullptr), "TEditControl")
                                                         : nullptr;
         }},
        {"visualbasic", "Visual Basic", [] { return FindWindowA("VBCodeWin", nullptr); }},
        {"tabulon", "Tabulon",
         [] {
             // The editor is reached by its control id 1 instead of a class name.
             HWND top = FindWindowA("TBWBaseWdw.7.32", nullptr);
             return top ? GetDlgItem(top, 1) : nullptr;
         }},
        {"excel", "Excel", [] { return Child(Child(FindWindowA("XLMAIN", nullptr), "XLDESK"), "EXCEL9"); }},
        {"ledgerine", "Ledgerine",
         [] {
             HWND child = ActiveMdiChild(FindWindowA("LDGXWINDESKTOP", nullptr));
             return child ? GetWindow(child, GW_CHILD) : nullptr;
         }},
    };
    for (const Case& row : cases) {
        std::string path = m_scratch.path() + "\\" + row.name + ".txt";
        ChildProcess program(Program(), std::string("--env ") + row.name + " \"" + path + "\"");
        HWND save = program.waitForWindow(std::string(row.title) + " stand-in");
        ASSERT_NE(save, nullptr) << row.name;
        HWND editor = nullptr;
        // The editor may appear later than the Save window, so it is waited for separately. The
        // lambda stores the handle for use after the wait.
        ASSERT_TRUE(WaitUntil([&] { return (editor = row.editor()) != nullptr; })) << row.name;
        DWORD owner = 0;
        GetWindowThreadProcessId(editor, &owner);
        // The classes are searched across the whole desktop, so this shows that the editor found
        // belongs to the program just started.
        EXPECT_EQ(owner, program.id()) << row.name;
        EXPECT_TRUE(IsWindowVisible(editor)) << row.name;

        TypeLine(editor, "Dim objLX");
        TypeLine(editor, row.name);
        // Each Return ends up as a newline in the file, so two typed lines give two ended lines.
        EXPECT_TRUE(SavesAs(save, path, "Dim objLX\n" + std::string(row.name) + "\n")) << row.name << ": " << ReadWholeFile(path);

        PostMessageA(save, WM_CLOSE, 0, 0);
        // The program must be gone before the next row, whose searches would otherwise still see
        // its windows.
        EXPECT_TRUE(program.waitForExit(10000)) << row.name;
        EXPECT_EQ(FindWindowA("DevEnvWindowsControl", nullptr), nullptr) << "the windows go with the program";
    }
}

TEST_F(DevEnvStandinTest, SaveWritesTheFilesTextThenEveryLineTypedEachTimeAfresh)
{
    std::string path = m_scratch.path() + "\\send.c";
    // The file exists before the program starts, so its two lines are the first text that each
    // save begins with.
    WriteWholeFile(path, "void Send(void)\n{\n");
    ChildProcess program(Program(), "--env borland \"" + path + "\"");
    HWND save = program.waitForWindow("Borland C++ stand-in");
    ASSERT_NE(save, nullptr);
    HWND editor = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (editor = Child(ActiveMdiChild(FindWindowA("OWL_CPPFRAME", nullptr)), "EditWindClass")) != nullptr; }));

    TypeLine(editor, "InitTkn( 0 );");
    EXPECT_TRUE(SavesAs(save, path, "void Send(void)\n{\nInitTkn( 0 );\n")) << ReadWholeFile(path);
    // An unfinished line is saved as a line; the next save starts from the
    // file's first text again, not from the last save.
    PostMessageA(editor, WM_CHAR, '}', 1);
    // Had the second save added to the first one's result, the InitTkn line would appear twice.
    EXPECT_TRUE(SavesAs(save, path, "void Send(void)\n{\nInitTkn( 0 );\n}\n")) << ReadWholeFile(path);
}

TEST_F(DevEnvStandinTest, WithoutAFileSaveAsksForOne)
{
    ChildProcess program(Program(), "--env visualbasic");
    HWND save = program.waitForWindow("Visual Basic stand-in");
    ASSERT_NE(save, nullptr);
    HWND editor = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (editor = FindWindowA("VBCodeWin", nullptr)) != nullptr; }));
    TypeLine(editor, "objLX.SelectWord ");

    Click(save, 1);
    // The dialog's first showing in a new prefix takes a while.
    HWND dialog = nullptr;
    // The dialog belongs to the started program, so only that program's top-level windows are
    // looked through.
    ASSERT_TRUE(WaitUntil(
        [&] {
            for (HWND window : program.topLevelWindows())
                if (ForeignWindowText(window) == "Save As")
                    dialog = window;
            return dialog != nullptr;
        },
        30000));
    std::string path = m_scratch.path() + "\\Module1.bas";
    // The file name field of the save dialog.
    HWND name = GetDlgItem(dialog, 0x47C);
    // The two ids are tried in turn because the dialog may hold the name in a combo box, 0x47C, or
    // in a plain edit field, 0x480.
    if (name == nullptr)
        name = GetDlgItem(dialog, 0x480);
    ASSERT_NE(name, nullptr);
    HWND field = FindWindowExA(name, nullptr, "Edit", nullptr);
    // An edit directly inside the control takes the text if there is one, otherwise the control
    // itself does. The call returns only after the text is set, so the temporary wide string lives
    // long enough.
    SendMessageW(field != nullptr ? field : name, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(std::wstring(path.begin(), path.end()).c_str()));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return ReadWholeFile(path) == "objLX.SelectWord \n"; })) << ReadWholeFile(path);
    EXPECT_EQ(ForeignWindowText(GetDlgItem(save, 2)), "Saved to " + path);
}

TEST_F(DevEnvStandinTest, AnEnvironmentItDoesNotKnowIsRefusedWithTheNamesItKnows)
{
    // In turn: an unknown name, no arguments, the switch without its name, and one argument too
    // many.
    for (const char* arguments : {"--env vim", "", "--env", "--env borland a.c extra"}) {
        ChildProcess program(Program(), arguments);
        std::string caption;
        std::string text;
        HWND box = WaitForMessageBox(program, &caption, &text);
        ASSERT_NE(box, nullptr) << arguments;
        EXPECT_EQ(text, "Usage: devenv_standin --env visualcpp|borland|delphi|visualbasic|tabulon|excel|ledgerine [<file>]");
        // The program waits on its message box, so the box has to be answered before the exit can
        // be awaited.
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(program.waitForExit(10000));
        EXPECT_EQ(program.exitCode(), 2u) << arguments;
    }
}

}
