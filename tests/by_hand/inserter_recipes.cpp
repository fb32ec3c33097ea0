// tokenscribe and autoscribe by hand: the development environment stand-in
// started as the environment to type into, a command picked in the stand-in
// command inserter, and the typed lines saved from the environment.
#include "recipe.h"

#include "tests/journey/day_steps.h"
#include "tests/journey/steps.h"
#include "tests/support/child_windows.h"
#include "tests/journey/unix_command.h"

#include "suite/include/rtlib70.h"

namespace by_hand {

using namespace journey;

namespace {
// A development environment stand-in on a file of the work folder.
struct Environment
{
    Environment(const Places& places, const std::string& name, const std::string& title)
        : file(WindowsPath(places.work) + "\\" + name + ".txt"),
          program(places.bin + "devenv_standin.exe", "--env " + name + " \"" + file + "\"")
    {
        window = WaitForProcessWindow(program.id(), title + " stand-in");
        Require(window != nullptr, "the " + title + " stand-in showed no window");
    }
    std::string saveUntilItHolds(const std::string& text) { return SaveUntilItHolds(GetDlgItem(window, 1), file, text); }
    void close()
    {
        PostMessageA(window, WM_CLOSE, 0, 0);
        Require(program.waitForExit(10000), "the environment stand-in did not end when closed");
    }

    // Must stay declared before program: members are initialised in this order, and program's
    // command line is built from file.
    std::string file;
    Program program;
    HWND window = nullptr;
};

// The click is posted, not sent. A sent click would return only after its handler had finished,
// and a message box raised by that handler has to be answered by this same thread.
void Insert(HWND inserter, const std::string& command)
{
    Type(GetDlgItem(inserter, KMAC_ID_TEXT), command);
    PostMessageA(GetDlgItem(inserter, KMAC_ID_INSERT), BM_CLICK, 0, 0);
}

void CloseInserter(Program& program, HWND inserter)
{
    PostMessageA(GetDlgItem(inserter, KMAC_ID_CLOSE), BM_CLICK, 0, 0);
    Require(program.waitForExit(10000), "the inserter's program did not end with the inserter");
}

// A command that lacks a required parameter, after one that was typed: the
// box comes to the front with the command inserter.
void RefuseMissingParameter(const Places& places)
{
    Environment borland(places, "borland", "Borland C++");
    Program scribe(places.bin + "tokenscribe.exe", "");
    HWND inserter = WaitForProcessWindow(scribe.id(), "Insert Token Information");
    Require(inserter != nullptr, "tokenscribe opened no command inserter");
    Insert(inserter, "Lexaro.US.SelectWord()");
    // The first command must have reached the editor before the second goes in, so the refusal is
    // seen after a successful insertion.
    borland.saveUntilItHolds("FreeTkn( );");
    // The empty place before the comma leaves parameter 1 blank while 3 is given as the second.
    Insert(inserter, "Lexaro.US.TableCreate(,3)");
    Box box = WaitForBox(scribe.id());
    Require(box.text == "Parameter 1 is required", "the box reads \"" + box.text + "\"");
    // Windows keeps an owned window above its owner, so this ties the box to the inserter; the
    // z-order check below compares it with the environment's frame, found by window class.
    Require(GetWindow(box.window, GW_OWNER) == inserter, "the box is not the command inserter's");
    HWND frame = FindWindowA("OWL_CPPFRAME", nullptr);
    Require(WaitUntil([&] { return IsAbove(box.window, frame); }, 5000), "the box lies behind the environment");
    Tell("box in front of the environment: \"" + box.text + "\"");
    Answer(box, IDOK);
    CloseInserter(scribe, inserter);
    borland.close();
}

// autoscribe into one environment: the command inserter titled for it, an
// inserted command typed into its editor as automation code.
void TypeIntoEnvironment(const Places& places, const std::string& name, const std::string& title)
{
    Environment environment(places, name, title);
    Program scribe(places.bin + "autoscribe.exe", "");
    // For Tabulon a warning comes before the inserter and has to be confirmed first; the other
    // environments go straight to the inserter.
    if (name == "tabulon") {
        HWND warning = WaitForProcessWindow(scribe.id(), "OLE Automation Code Inserter for Tabulon");
        Require(warning != nullptr, "no warning about Tabulon's Enter key");
        Click(warning, "OK");
    }
    HWND inserter = WaitForProcessWindow(scribe.id(), "OLE Code Inserter for " + title, "#32770");
    Require(inserter != nullptr, "autoscribe opened no \"OLE Code Inserter for " + title + "\"");
    Insert(inserter, "Lexaro.US.SelectWord()");
    std::string typed = environment.saveUntilItHolds("SelectWord");
    // The wait above looks just for SelectWord, so a call typed without the objLX. prefix fails at
    // once and is quoted, instead of using up the whole waiting time.
    Require(typed.find("objLX.SelectWord") != std::string::npos, "nothing was typed into " + title + ": " + typed);
    // Tells the first line; without a line break find gives npos and substr takes the whole text.
    Tell(title + ": " + typed.substr(0, typed.find('\n')));
    CloseInserter(scribe, inserter);
    environment.close();
}
}

int RunTokenscribe(const Places& places)
{
    RegistryFixture registry;
    return RunRecipe({
        {"the suite is installed", [&] { InstallSuite(registry, places); }},
        {"tokenscribe types the code of a picked command into the Borland C++ stand-in, and it compiles",
         [&] { InsertTokenCode(places); }},
        {"a command without its required parameter says so in front of the environment",
         [&] { RefuseMissingParameter(places); }},
    });
}

int RunAutoscribe(const Places& places)
{
    RegistryFixture registry;
    std::vector<RecipeStep> steps = {{"the suite is installed, autoscribe's switches as at first start", [&] {
                                          InstallSuite(registry, places);
                                          registry.removeKey(HKEY_LOCAL_MACHINE, "Software\\Brindle\\OLE Code Generator");
                                      }}};
    // First the name passed to --env, then the title looked for in the window captions.
    const std::pair<const char*, const char*> kinds[] = {
        {"delphi", "Delphi"}, {"visualbasic", "Visual Basic"}, {"tabulon", "Tabulon"},
        {"excel", "Excel"},   {"ledgerine", "Ledgerine"},
    };
    // Each step holds its own copy of the pair, because the steps run after this loop has ended.
    for (const auto& kind : kinds)
        steps.push_back({std::string("autoscribe types an inserted command into the ") + kind.second + " stand-in",
                         [&places, kind] { TypeIntoEnvironment(places, kind.first, kind.second); }});
    return RunRecipe(steps);
}

}
