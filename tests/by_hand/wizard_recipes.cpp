// plugwright, cellwright and plugledger by hand: a project generated and
// built with mingw, an add-in generated and built by the README's recipe,
// and a library added to the word processor's list that shows at the next
// start.
#include "recipe.h"

#include "tests/journey/day_steps.h"
#include "tests/journey/steps.h"
#include "tests/journey/unix_command.h"

#include <commctrl.h>

namespace by_hand {

using namespace journey;

namespace {
const char kCellWizard[] = "Tabulon Custom DLL Wizard";

// The add-in "Cells" with one function "Twice" returning a double.
void GenerateAddin(const Places& places, const std::string& folder)
{
    // The pages are walked in the wizard's order, and each check confirms that the expected page,
    // box or dialog is up before the next input goes to it.
    Program wizardProgram(places.bin + "cellwright.exe", "");
    HWND wizard = WaitForProcessWindow(wizardProgram.id(), kCellWizard);
    Require(wizard != nullptr, std::string("cellwright showed no \"") + kCellWizard + "\"");
    // Click finds a button by its full caption, and the & that marks the access key is part of
    // that text.
    Click(wizard, "&Next >");
    Require(WaitUntil([&] { return !ChildrenOfClass(wizard, "Button", true).empty() && ChildWithText(wizard, "Borland C++"); }, 5000),
            "the platform page did not show");
    Click(wizard, "&Next >");
    FillProjectPage(wizard, folder, "Cells");
    Click(wizard, "&Next >");
    Box create = WaitForBox(wizardProgram.id());
    // The wizard asks this just for a folder that is missing, so the add-in's folder must not
    // exist when the recipe starts.
    Require(create.text.find("does not exist.") != std::string::npos, "asked \"" + create.text + "\" for the new folder");
    Answer(create, IDYES);

    Click(wizard, "Add");
    HWND function = WaitForProcessWindow(wizardProgram.id(), "Custom Function Information");
    Require(function != nullptr, "Add opened no \"Custom Function Information\"");
    std::vector<HWND> fields;
    // The name field is found by position, as the first edit control that accepts typing;
    // read-only ones are passed over.
    for (HWND edit : ChildrenOfClass(function, "Edit"))
        if (!(GetWindowLongA(edit, GWL_STYLE) & ES_READONLY))
            fields.push_back(edit);
    Require(!fields.empty(), "the function dialog has no name field");
    Type(fields[0], "Twice");
    std::vector<HWND> combos = ChildrenOfClass(function, "ComboBox");
    // The return value is taken as the second of the three lists. The count is checked first, so a
    // changed layout is reported instead of the wrong list being set.
    Require(combos.size() == 3, "the function dialog shows " + std::to_string(combos.size()) + " lists, not 3");
    HWND returnValue = combos[1];
    SendMessageA(returnValue, CB_SETCURSEL, 1, 0);
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that a user's choice would
    // cause is posted by hand; otherwise the dialog would not learn of the new type.
    PostMessageA(function, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(returnValue), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(returnValue));
    Require(WaitUntil([&] { return TextOf(returnValue) == "double"; }, 5000),
            "the return value reads \"" + TextOf(returnValue) + "\"");
    Click(function, "Close");
    std::vector<HWND> lists;
    Require(WaitUntil(
                [&] {
                    lists = ChildrenOfClass(wizard, "ListBox", true);
                    // The page must show a single list box whose one line is Twice, so a duplicate
                    // or leftover entry fails too.
                    return lists.size() == 1 && ListLines(lists[0]) == std::vector<std::string>{"Twice"};
                },
                5000),
            "Twice is not on the function list");
    Click(wizard, "&Next >");
    Require(WaitUntil([&] { return ChildWithText(wizard, "Finish") != nullptr; }, 5000), "the last page shows no Finish");
    Click(wizard, "Finish");
    HWND written = WaitForProcessWindow(wizardProgram.id(), "cellwright Files Created");
    Require(written != nullptr, "Finish showed no list of written files");
    // The files are looked for once the wizard has shown its list of them, so writing should be
    // over by then.
    for (const char* ending : {".c", ".def"})
        Require(FileExists(folder + "\\Cells" + ending), folder + "\\Cells" + ending + " was not written");
    // The notes come after the list of files, and the wizard's process ends after the notes, so
    // the windows are closed in this order.
    PostMessageA(written, WM_CLOSE, 0, 0);
    HWND notes = WaitForProcessWindow(wizardProgram.id(), "Special Notes");
    Require(notes != nullptr, "no \"Special Notes\" after the list of files");
    Click(notes, "Close");
    Require(wizardProgram.waitForExit(20000), "cellwright did not end after its notes");
    Tell("written: Cells.c and Cells.def in " + folder);
}

// The README's commands: each body filled in, the .def's segment lines
// dropped for GNU ld; the library exports the function.
void BuildAddin(const Places& places, const std::string& folder)
{
    UnixResult build = RunUnixCommand(
        "cd '" + UnixPath(folder) + "' && sed -i 's|return( /\\* \\*/ );|return( 0 );|' Cells.c && "
        "i686-w64-mingw32-gcc-posix -std=c99 -Wall -I '" + places.include + "' -c Cells.c -o Cells.o && "
        "grep -v -E '^(CODE|DATA)' Cells.def > Cells_gnu.def && "
        "i686-w64-mingw32-gcc-posix -shared -Wl,--enable-stdcall-fixup -o Cells.dll Cells.o Cells_gnu.def && "
        "i686-w64-mingw32-objdump -p Cells.dll | grep -E ' (Twice|TBW32Message)$'",
        places.work);
    Require(build.finished && build.status == 0, "the add-in does not build:\n" + build.output);
    // The final grep succeeds when it finds either name, so both are looked for here.
    Require(build.output.find("Twice") != std::string::npos && build.output.find("TBW32Message") != std::string::npos,
            "Cells.dll does not export Twice and TBW32Message:\n" + build.output);
    Tell("built " + folder + "\\Cells.dll, exporting Twice and TBW32Message");
}

// plugledger at its next start: the roots show their buttons, the word
// processor's opened on its entry and the entry's path.
void SeeEntryAtRestart(const Places& places)
{
    Program ledger(places.bin + "plugledger.exe", "");
    HWND form = WaitForProcessWindow(ledger.id(), "Third Party Registry Information");
    Require(form != nullptr, "plugledger showed no window");
    std::vector<HWND> trees = ChildrenOfClass(form, WC_TREEVIEWA);
    Require(trees.size() == 1, "plugledger shows no tree");
    HWND tree = trees[0];
    LONG style = GetWindowLongA(tree, GWL_STYLE);
    Require((style & TVS_HASBUTTONS) && (style & TVS_LINESATROOT), "the roots have no +/- buttons");
    // The tree belongs to another process, where a pointer to a structure of this one would mean
    // nothing. Item handles and relations travel as plain numbers, as does the state query below.
    auto next = [tree](HTREEITEM item, WPARAM relation) {
        return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
    };
    HTREEITEM root = next(nullptr, TVGN_ROOT);
    Require(root != nullptr, "the tree has no root");
    Require((SendMessageA(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(root), TVIS_EXPANDED) & TVIS_EXPANDED) != 0,
            "the word processor's root opens collapsed");
    // The walk counts the items in opened branches, scrolled into view or not. The first root,
    // DLL1, its path and the second root make 4; with the entry collapsed it would be 3, with the
    // root collapsed 2.
    int shown = 0;
    for (HTREEITEM item = root; item != nullptr; item = next(item, TVGN_NEXTVISIBLE))
        ++shown;
    Require(shown == 4, std::to_string(shown) + " items show, not the two roots, the entry and its path");
    Tell("at the next start the tree shows the word processor's root opened on DLL1 and its path");
    PostMessageA(form, WM_CLOSE, 0, 0);
    Require(ledger.waitForExit(20000), "plugledger did not end when closed");
}
}

int RunPlugwright(const Places& places)
{
    RegistryFixture registry;
    Project project{"Greeter", WindowsPath(places.work) + "\\projects\\Greeter"};
    return RunRecipe({
        {"the suite is installed", [&] { InstallSuite(registry, places); }},
        {"plugwright generates the C project Greeter", [&] { GenerateProject(places, project); }},
        {"the project builds with mingw", [&] { BuildProject(places, project, false); }},
    });
}

int RunCellwright(const Places& places)
{
    std::string folder = WindowsPath(places.work) + "\\addins\\Cells";
    return RunRecipe({
        {"cellwright generates the add-in Cells with the function Twice", [&] {
             // Creates the parent folder "addins" and leaves "Cells" missing, which the wizard's
             // question about a new folder depends on. The result is not checked, as the parent
             // may already be there.
             CreateDirectoryA(folder.substr(0, folder.find_last_of('\\')).c_str(), nullptr);
             GenerateAddin(places, folder);
         }},
        {"filled in, the add-in builds with mingw and exports its function", [&] { BuildAddin(places, folder); }},
    });
}

int RunPlugledger(const Places& places)
{
    // One fixture spans all the steps, since the entry written by the first plugledger has to be
    // there when the second one starts.
    RegistryFixture registry;
    return RunRecipe({
        {"the suite is installed with empty lists", [&] { InstallSuite(registry, places); }},
        {"plugledger adds tracewell.dll to the word processor's list", [&] {
             RegisterLibraries(places, {places.bin + "tracewell.dll"});
         }},
        {"started again, plugledger shows the entry", [&] { SeeEntryAtRestart(places); }},
    });
}

}
