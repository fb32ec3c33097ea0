#include "scenario.h"

#include "day_steps.h"
#include "steps.h"
#include "unix_command.h"
#include "word_processor.h"

#include "tests/support/file_text.h"
#include "tests/support/registry_fixture.h"

#include <commctrl.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace journey {

namespace {
const char kListKey[] = "Software\\Brindle\\Lexaro\\7\\Third Party";
const char kPresentationListKey[] = "Software\\Brindle\\Vizmora\\7\\Third Party";

bool Contains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " | ") + line;
    return text;
}

// The suite as its set-up leaves it: the shared code and the command
// libraries where the registry says, empty lists of extension libraries, no
// compiler chosen for tokenscribe yet. Everything goes back at the end.
void InstallSuite(RegistryFixture& registry, const Places& places)
{
    std::string bin = places.bin.substr(0, places.bin.size() - 1);
    registry.setString(HKEY_LOCAL_MACHINE, "Software\\Brindle\\KDLegacy", "7", bin);
    registry.setString(HKEY_LOCAL_MACHINE, "Software\\Brindle\\Runetalk\\7\\PIDs\\Lexaro", "US", places.bin + "lxcmds70.dll");
    registry.setString(HKEY_LOCAL_MACHINE, "Software\\Brindle\\Runetalk\\7\\PIDs\\Vizmora", "US", places.bin + "vzcmds70.dll");
    registry.removeKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\Brindle\\SDK\\Token Code Generator");
    registry.removeKey(HKEY_CURRENT_USER, "Software\\QDV\\PAGIRO");
    for (const char* key : {kListKey, kPresentationListKey}) {
        registry.removeKey(HKEY_CURRENT_USER, key);
        HKEY created = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr);
        RegCloseKey(created);
    }
}

std::string MakeDocument(const Places& places)
{
    std::string document = WindowsPath(places.work) + "\\Letter.lxd";
    Program maker(places.makeExample, "\"" + document + "\"");
    Require(maker.waitForExit(20000) && FileExists(document), "the example document was not written");
    return document;
}

std::string TracewellPath(const Places& places)
{
    std::string path = places.bin + "tracewell.dll";
    return FileExists(path) ? path : "";
}

void CheckLoaded(WordProcessor& wp, const std::vector<std::string>& paths)
{
    std::vector<std::string> report = wp.ReportLines();
    for (const std::string& path : paths)
        Require(Contains(report, path + ": loaded"), path + " is not reported loaded: " + Joined(report));
}

// A menu item whose handler in the generated extension shows a box
// captioned "Menu"; the box is answered.
void ChooseAndSeeBox(WordProcessor& wp, const std::string& barText, const std::string& itemText,
                     const std::string& boxText)
{
    wp.Choose(barText, itemText);
    Box box = WaitForBox(wp.id());
    Require(box.caption == "Menu" && box.text == boxText,
            barText + " > " + itemText + " showed \"" + box.caption + "\": \"" + box.text + "\"");
    Answer(box, IDOK);
}

// Step 5's watcher and the tokens it lists.
void WatchTokens(WordProcessor& wp, const Places& places, bool haveTracewell)
{
    HWND watcher = nullptr;
    if (haveTracewell) {
        wp.Choose("Dev Utilities", "Token Watcher");
        watcher = WaitForProcessWindow(wp.id(), "Show Tokens");
        Require(watcher != nullptr, "Token Watcher opened no \"Show Tokens\"");
    } else {
        NotAvailable("tracewell.dll is not built: no watcher to open");
    }
    HWND greetButton = wp.Button("Greet");
    Require(greetButton != nullptr, "the button bar has no Greet");
    int greetId = GetDlgCtrlID(greetButton);
    ChooseAndSeeBox(wp, "Tools", "Greet", "Greet");
    Tell("Tools > Greet ran its handler: box \"Menu\": \"Greet\"");
    ChooseAndSeeBox(wp, "File", "Save", "FileSave");
    Tell("File > Save reached the watched command's handler: box \"Menu\": \"FileSave\"");
    if (!watcher)
        return;
    HWND list = GetDlgItem(watcher, 1000);
    Require(WaitUntil([&] { return Contains(ListLines(list), "FileSave\t0x10d\t( 269 )"); }, 5000),
            "the watcher lists no FileSave: " + Joined(ListLines(list)));
    std::vector<std::string> lines = ListLines(list);
    char greetLine[64];
    wsprintfA(greetLine, "\t0x%x\t( %u )", greetId, greetId);
    Require(Contains(lines, greetLine), "the watcher does not list Greet's command: " + Joined(lines));
    for (const std::string& line : lines)
        Tell("watcher: " + line);
    UnixResult shot = RunUnixCommand("import -window root '" + places.screenshot + "'", places.work);
    if (shot.finished && shot.status == 0)
        Tell("screenshot: " + places.screenshot);
    else
        Tell("no screenshot (" + shot.output + ")");
}

// Step 6: tokenscribe types the code of a picked command into the editor.
void InsertTokenCode(const Places& places)
{
    std::string file = WindowsPath(places.work) + "\\send_table.c";
    std::ofstream(file, std::ios::binary) << "#include <windows.h>\n\n#include \"scwin32.h\"\n#include \"sctypes.h\"\n"
                                             "#include \"kdcore70.h\"\n#include \"lxlx7us.h\"\n\n"
                                             "/* The token routines of the extension. */\n"
                                             "void InitTkn(WORD count);\n"
                                             "void AddTknParm(WORD index, DWORD type, WORD flags, PARAMETER value);\n"
                                             "LRESULT SendTkn(WORD tokenId);\nvoid FreeTkn(void);\n\n"
                                             "void SendTable(void)\n{\n";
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
    PostMessageA(GetDlgItem(inserter, 1002), BM_CLICK, 0, 0);
    std::string typed;
    // Saves until the file holds `text` (the typing may still be under way).
    auto saveUntilItHolds = [&](const std::string& text) {
        return WaitUntil(
            [&] {
                PostMessageA(GetDlgItem(save, 1), BM_CLICK, 0, 0);
                Sleep(200);
                typed = ReadWholeFile(file);
                return typed.find(text) != std::string::npos;
            },
            20000);
    };
    Require(saveUntilItHolds("FreeTkn( );"), "nothing was typed into the editor: " + typed);
    Require(typed.find("SendTkn( LX_TableCreate );") != std::string::npos, "the typed code sends no TableCreate");
    Tell("typed into the editor:");
    std::istringstream typedLines(typed.substr(typed.find("InitTkn( ")));
    for (std::string line; std::getline(typedLines, line);)
        Tell("    " + line);
    // The user ends the function and saves.
    HWND frame = FindWindowA("OWL_CPPFRAME", "Borland C++");
    HWND client = frame ? FindWindowExA(frame, nullptr, "MDIClient", nullptr) : nullptr;
    HWND child = client ? reinterpret_cast<HWND>(SendMessageA(client, WM_MDIGETACTIVE, 0, 0)) : nullptr;
    HWND edit = child ? FindWindowExA(child, nullptr, "EditWindClass", nullptr) : nullptr;
    Require(edit != nullptr, "the editor window is not there to finish the function");
    PostMessageA(edit, WM_CHAR, '}', 1);
    PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
    Require(saveUntilItHolds("FreeTkn( );\n}\n"), "the closing brace did not reach the file");
    Click(inserter, "Close");
    PostMessageA(save, WM_CLOSE, 0, 0);
    editor.waitForExit(10000);
    scribe.waitForExit(10000);
    UnixResult build = RunUnixCommand("cd '" + places.work + "' && i686-w64-mingw32-gcc-posix -std=c99 -Wall -I '" +
                                          places.include + "' -c send_table.c -o send_table.o",
                                      places.work);
    Require(build.finished && build.status == 0, "the saved code does not compile:\n" + build.output);
    Tell("send_table.c compiles with mingw against suite/include");
}

// Step 7: PAGIRO's Update Now opens the document the word processor holds.
void UpdateNow(const Places& places)
{
    Program pagiro(places.pagiro, "");
    HWND sheet = WaitForProcessWindow(pagiro.id(), "LX Document Viewer");
    Require(sheet != nullptr, "PAGIRO showed no \"LX Document Viewer\"");
    const WPARAM kUpdateNow = 32775;
    PostMessageA(sheet, WM_COMMAND, kUpdateNow, 0);
    Require(WaitUntil([&] { return TextOf(sheet).find("pagiro.lxd (LX 7.0 format)") == 0; }, kStepWait),
            "PAGIRO's title reads \"" + TextOf(sheet) + "\" after Update Now");
    Tell("PAGIRO: " + TextOf(sheet));
    SendMessageA(sheet, PSM_SETCURSEL, 2, 0);
    HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    std::vector<HWND> lists = page ? ChildrenOfClass(page, "ListBox") : std::vector<HWND>();
    Require(!lists.empty(), "the Codes page shows no list");
    std::vector<std::string> codes;
    Require(WaitUntil([&] { return !(codes = ListLines(lists[0])).empty(); }, 5000), "the Codes page lists no codes");
    Tell("Codes page: " + std::to_string(codes.size()) + " codes, the first \"" + codes[0] + "\"");
    PostMessageA(sheet, WM_CLOSE, 0, 0);
    pagiro.waitForExit(10000);
}
}

int RunDay(const Places& places)
{
    RegistryFixture registry;
    Project project{"Greeter", WindowsPath(places.work) + "\\projects\\Greeter"};
    std::string tracewell = TracewellPath(places);
    std::unique_ptr<WordProcessor> wp;
    std::string document;
    bool held = RunSteps({
        {"the suite is installed", [&] {
             InstallSuite(registry, places);
             document = MakeDocument(places);
         }},
        {"plugwright generates the extension project", [&] { GenerateProject(places, project); }},
        {"the project builds with mingw", [&] { BuildProject(places, project, false); }},
        {"plugledger adds the extension and tracewell to the word processor's list", [&] {
             std::vector<std::string> paths = {project.dll()};
             if (tracewell.empty())
                 NotAvailable("tracewell.dll is not built: only the generated extension is added");
             else
                 paths.push_back(tracewell);
             RegisterLibraries(places, paths);
         }},
        {"the word processor loads its list and shows Greet", [&] {
             wp = std::make_unique<WordProcessor>(places.bin, document);
             std::vector<std::string> loaded = {project.dll()};
             if (!tracewell.empty())
                 loaded.push_back(tracewell);
             CheckLoaded(*wp, loaded);
             Require(wp->Status() == "Ready", "the status line reads \"" + wp->Status() + "\"");
             Require(wp->Button("Greet") != nullptr, "the button bar has no Greet");
             std::vector<std::string> bar = wp->MenuBar();
             Tell("menu bar: " + Joined(bar));
             Require(Contains(bar, "Tools"), "the menu bar has no Tools menu for Greet");
             if (!tracewell.empty())
                 Require(Contains(bar, "Dev Utilities"), "the menu bar has no Dev Utilities");
         }},
        {"Greet runs its handler while the watcher lists the tokens", [&] {
             WatchTokens(*wp, places, !tracewell.empty());
         }},
        {"tokenscribe types the code of a picked command, and it compiles", [&] { InsertTokenCode(places); }},
        {"PAGIRO's Update Now shows the word processor's document", [&] {
             UpdateNow(places);
             wp->Close();
         }},
    });
    return held ? 0 : 1;
}

int RunDayWithTypo(const Places& places)
{
    RegistryFixture registry;
    Project project{"Typo", WindowsPath(places.work) + "\\projects\\Typo"};
    std::string tracewell = TracewellPath(places);
    std::vector<std::string> listBefore;
    bool held = RunSteps({
        {"the suite is installed, the list names tracewell and the project's library", [&] {
             InstallSuite(registry, places);
             registry.setString(HKEY_CURRENT_USER, kListKey, "DLL1", project.dll());
             if (!tracewell.empty())
                 registry.setString(HKEY_CURRENT_USER, kListKey, "DLL2", tracewell);
             else
                 NotAvailable("tracewell.dll is not built: the list names only the project's library");
             listBefore = ReadWordProcessorList();
         }},
        {"plugwright generates the project, and the user mistypes the handler", [&] {
             GenerateProject(places, project);
             PlantTypo(project);
         }},
        {"the build fails with the compiler's message", [&] { BuildProject(places, project, true); }},
        {"the list in the registry is as it was", [&] {
             Require(ReadWordProcessorList() == listBefore, "the word processor's list changed");
         }},
        {"the word processor starts without the project's library and names it", [&] {
             WordProcessor wp(places.bin, "");
             std::vector<std::string> report = wp.ReportLines();
             Require(Contains(report, project.dll() + ": could not be loaded"),
                     "the window does not say the library could not be loaded: " + Joined(report));
             Require(wp.Status() == "Could not load Typo.dll", "the status line reads \"" + wp.Status() + "\"");
             Tell("status line: " + wp.Status());
             if (!tracewell.empty())
                 CheckLoaded(wp, {tracewell});
             wp.Close();
         }},
    });
    return held ? 0 : 1;
}

}
