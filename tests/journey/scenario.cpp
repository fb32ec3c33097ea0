/*
 * Plays the developer's day as a run that succeeds and as one whose build fails, each a list of
 * lambdas handed to RunSteps. The lambdas share the function's locals by reference: the registry
 * fixture, the project, the path of tracewell.dll and, in the full run, the running word
 * processor. Their order matters, since later steps use what earlier ones left behind: files, the
 * list in the registry, a program still open. Where tracewell.dll is absent, its checks are left
 * out and the rest still runs.
 */
#include "scenario.h"

#include "day_steps.h"
#include "steps.h"
#include "unix_command.h"
#include "word_processor.h"

#include "tests/support/registry_fixture.h"

#include <memory>

namespace journey {

namespace {
const char kListKey[] = "Software\\Brindle\\Lexaro\\7\\Third Party";

std::string TracewellPath(const Places& places)
{
    std::string path = places.bin + "tracewell.dll";
    // Empty means tracewell.dll is not there; the steps test for that before they add or expect
    // it.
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
    // If no box comes, WaitForBox returns an empty one, and the check fails with empty quotes in
    // the message.
    Require(box.caption == "Menu" && box.text == boxText,
            barText + " > " + itemText + " showed \"" + box.caption + "\": \"" + box.text + "\"");
    Answer(box, IDOK);
}

// Step 5's watcher and the tokens it lists.
void WatchTokens(WordProcessor& wp, const Places& places, bool haveTracewell)
{
    HWND watcher = nullptr;
    if (haveTracewell) {
        // Opened before Greet and Save are chosen, so that their commands happen while it watches.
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
    // Save was chosen after Greet, so once its line is there the list is read again for Greet
    // without another wait.
    Require(WaitUntil([&] { return Contains(ListLines(list), "FileSave\t0x10d\t( 269 )"); }, 5000),
            "the watcher lists no FileSave: " + Joined(ListLines(list)));
    std::vector<std::string> lines = ListLines(list);
    char greetLine[64];
    // A button id of 300 gives 0x12c and ( 300 ) between tabs; nothing stands before the first
    // tab, where FileSave has its name.
    wsprintfA(greetLine, "\t0x%x\t( %u )", greetId, greetId);
    Require(Contains(lines, greetLine), "the watcher does not list Greet's command: " + Joined(lines));
    for (const std::string& line : lines)
        Tell("watcher: " + line);
    // The step does not depend on the picture: if the command fails or does not finish, that is
    // only reported.
    UnixResult shot = RunUnixCommand("import -window root '" + places.screenshot + "'", places.work);
    if (shot.finished && shot.status == 0)
        Tell("screenshot: " + places.screenshot);
    else
        Tell("no screenshot (" + shot.output + ")");
}

}

int RunDay(const Places& places)
{
    // Declared first and so destroyed last, after a word processor that a failed step left in wp.
    RegistryFixture registry;
    Project project{"Greeter", WindowsPath(places.work) + "\\projects\\Greeter"};
    std::string tracewell = TracewellPath(places);
    // Lives outside the steps because it is opened in one, used by the next and closed in the
    // last.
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
             // RegisterLibraries numbers from 1, so the extension becomes DLL1 and tracewell DLL2.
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
             // The word processor must still be open with its document here, so it is closed only
             // afterwards.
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
             // Listed although no build has made it yet; the build has to fail, so the later start
             // meets an entry it cannot load.
             registry.setString(HKEY_CURRENT_USER, kListKey, "DLL1", project.dll());
             if (!tracewell.empty())
                 registry.setString(HKEY_CURRENT_USER, kListKey, "DLL2", tracewell);
             else
                 NotAvailable("tracewell.dll is not built: the list names only the project's library");
             // Taken after the entries are written, so the later comparison covers all sixteen
             // values and shows any that were added, changed or emptied.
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
             // A library that fails must not keep the next entry from loading.
             if (!tracewell.empty())
                 CheckLoaded(wp, {tracewell});
             wp.Close();
         }},
    });
    return held ? 0 : 1;
}

}
