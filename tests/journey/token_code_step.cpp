// tokenscribe types the code of a picked command into the stand-in editor,
// and the saved file compiles.
#include "day_steps.h"
#include "steps.h"
#include "unix_command.h"

#include "tests/support/file_text.h"

#include <fstream>
#include <sstream>

namespace journey {

// Prepares a C file whose last function is still open, lets tokenscribe type into the editor that
// holds it, then closes the function and compiles the saved result. The file on disk is the
// evidence throughout: the typed text is read from there after a save, not from the editor window.
void InsertTokenCode(const Places& places)
{
    std::string file = WindowsPath(places.work) + "\\send_table.c";
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before the editor opens it. The text stops after the opening brace of SendTable; the closing
    // one is typed further down.
    std::ofstream(file, std::ios::binary) << "#include <windows.h>\n\n#include \"scwin32.h\"\n#include \"sctypes.h\"\n"
                                             "#include \"kdcore70.h\"\n#include \"lxlx7us.h\"\n\n"
                                             "/* The token routines of the extension. */\n"
                                             "void InitTkn(WORD count);\n"
                                             "void AddTknParm(WORD index, DWORD type, WORD flags, PARAMETER value);\n"
                                             "LRESULT SendTkn(WORD tokenId);\nvoid FreeTkn(void);\n\n"
                                             "void SendTable(void)\n{\n";
    // The editor is up before tokenscribe starts, so there is a window to type into.
    Program editor(places.bin + "devenv_standin.exe", "--env borland \"" + file + "\"");
    HWND save = WaitForProcessWindow(editor.id(), "Borland C++ stand-in");
    Require(save != nullptr, "the editor stand-in showed no window");
    Program scribe(places.bin + "tokenscribe.exe", "");
    HWND choices = WaitForProcessWindow(scribe.id(), "Compiler Choices");
    Require(choices != nullptr, "tokenscribe's first start asked for no compiler");
    Click(choices, "Borland C++ 4.5");
    Click(choices, "OK");
    HWND inserter = WaitForProcessWindow(scribe.id(), "Insert Token Information");
    Require(inserter != nullptr, "tokenscribe opened no command inserter");
    Type(GetDlgItem(inserter, 1001), "Lexaro.US.TableCreate(3,3)");
    // Posted rather than sent, so this process does not wait inside the click while the typing
    // goes on.
    PostMessageA(GetDlgItem(inserter, 1002), BM_CLICK, 0, 0);
    std::string typed;
    // Saves until the file holds `text` (the typing may still be under way).
    auto saveUntilItHolds = [&](const std::string& text) {
        return WaitUntil(
            [&] {
                // Each try presses the save button again, allows 200 ms for the write and reads
                // the file afresh. The text read last stays in `typed` for the checks that follow.
                PostMessageA(GetDlgItem(save, 1), BM_CLICK, 0, 0);
                Sleep(200);
                typed = ReadWholeFile(file);
                return typed.find(text) != std::string::npos;
            },
            20000);
    };
    // The prepared file already declares FreeTkn(void), but the spaced form "FreeTkn( );" is not
    // in it, so finding that form means typed code has arrived.
    Require(saveUntilItHolds("FreeTkn( );"), "nothing was typed into the editor: " + typed);
    Require(typed.find("SendTkn( LX_TableCreate );") != std::string::npos, "the typed code sends no TableCreate");
    Tell("typed into the editor:");
    // The space after the parenthesis again matters: it skips the declaration InitTkn(WORD count)
    // and starts at the typed call.
    std::istringstream typedLines(typed.substr(typed.find("InitTkn( ")));
    for (std::string line; std::getline(typedLines, line);)
        Tell("    " + line);
    // The user ends the function and saves.
    HWND frame = FindWindowA("OWL_CPPFRAME", "Borland C++");
    // Each lookup depends on the one before, and a null is passed down the chain, so one check on
    // the edit window covers all four.
    HWND client = frame ? FindWindowExA(frame, nullptr, "MDIClient", nullptr) : nullptr;
    HWND child = client ? reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) : nullptr;
    HWND edit = child ? FindWindowExA(child, nullptr, "EditWindClass", nullptr) : nullptr;
    Require(edit != nullptr, "the editor window is not there to finish the function");
    // Both messages go to the same window's queue and keep their order, so the brace comes before
    // the line end. The wait below looks for exactly that sequence in the file.
    PostMessageA(edit, WM_CHAR, '}', 1);
    PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
    Require(saveUntilItHolds("FreeTkn( );\n}\n"), "the closing brace did not reach the file");
    Click(inserter, "Close");
    PostMessageA(save, WM_CLOSE, 0, 0);
    editor.waitForExit(10000);
    scribe.waitForExit(10000);
    // With -c the file is compiled but not linked, so the token routines it merely declares need
    // no definition.
    UnixResult build = RunUnixCommand("cd '" + places.work + "' && i686-w64-mingw32-gcc-posix -std=c99 -Wall -I '" +
                                          places.include + "' -c send_table.c -o send_table.o",
                                      places.work);
    Require(build.finished && build.status == 0, "the saved code does not compile:\n" + build.output);
    Tell("send_table.c compiles with mingw against suite/include");
}

}
