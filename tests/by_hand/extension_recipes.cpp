// tracewell and tagsmith by hand, each on the word processor's list as
// plugledger (or reg add) puts it there, in the word processor stand-in.
#include "recipe.h"

#include "extensions/tagsmith/tagsmith_ids.h"
#include "extensions/tracewell/resource.h"
#include "tests/journey/day_steps.h"
#include "tests/journey/steps.h"
#include "tests/support/child_windows.h"
#include "tests/journey/word_processor.h"

#include <memory>

namespace by_hand {

using namespace journey;

namespace {
const char kListKey[] = "Software\\Brindle\\Lexaro\\7\\Third Party";

// The word processor started with the one library on its list, loaded.
std::unique_ptr<WordProcessor> StartWithExtension(RegistryFixture& registry, const Places& places,
                                                  const std::string& library, const std::string& document,
                                                  const std::string& popup)
{
    // The suite and the list entry must be in the registry before the word processor starts,
    // because its first report is already expected to name the library as loaded.
    InstallSuite(registry, places);
    registry.setString(HKEY_CURRENT_USER, kListKey, "DLL1", places.bin + library);
    auto wp = std::make_unique<WordProcessor>(places.bin, document);
    Require(Contains(wp->ReportLines(), library + ": loaded"),
            library + " is not reported loaded: " + Joined(wp->ReportLines()));
    std::vector<std::string> bar = wp->MenuBar();
    Tell("menu bar: " + Joined(bar));
    Require(Contains(bar, popup), "the menu bar has no " + popup);
    return wp;
}

// Walks the top-level windows from the top of the z-order down and adds 1 for each visible one
// that belongs to the process and carries exactly this caption. Windows of other processes with
// the same caption do not count, so a copy left open elsewhere cannot disturb the result.
size_t ProcessWindowsCaptioned(DWORD processId, const std::string& caption)
{
    size_t count = 0;
    for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        count += owner == processId && IsWindowVisible(window) && TextOf(window) == caption;
    }
    return count;
}
}

int RunTracewell(const Places& places)
{
    // The steps capture these locals by reference, which holds because RunRecipe has run them all
    // before it returns. The order matters: the first step fills wp, the second fills watcher, and
    // the later ones use both. wp is declared after registry and is therefore destroyed before it.
    RegistryFixture registry;
    std::unique_ptr<WordProcessor> wp;
    HWND watcher = nullptr;
    return RunRecipe({
        {"the word processor loads tracewell from its list: Dev Utilities on the menu bar", [&] {
             wp = StartWithExtension(registry, places, "tracewell.dll", "", "Dev Utilities");
         }},
        {"Token Watcher lists the token of File > Save", [&] {
             wp->Choose("Dev Utilities", "Token Watcher");
             watcher = WaitForProcessWindow(wp->id(), "Show Tokens");
             Require(watcher != nullptr, "Token Watcher opened no \"Show Tokens\"");
             wp->Choose("File", "Save");
             HWND list = GetDlgItem(watcher, IDC_TOKENLIST);
             // The token is listed by another process, so the list is polled for up to five
             // seconds instead of being read once.
             Require(WaitUntil([&] { return Contains(ListLines(list), "FileSave"); }, 5000),
                     "the watcher lists no FileSave: " + Joined(ListLines(list)));
             for (const std::string& line : ListLines(list))
                 Tell("watcher: " + line);
         }},
        {"a click on the frame leaves the watcher above it; choosing it again opens no second one", [&] {
             SetForegroundWindow(wp->window());
             // Gives the frame time to come forward. The watcher should stay where it is, so there
             // is no change to wait for, and a check made at once could pass before the click had
             // any effect.
             Sleep(300);
             Require(IsAbove(watcher, wp->window()), "the watcher went behind the frame");
             wp->Choose("Dev Utilities", "Token Watcher");
             Sleep(300);
             // A count is needed here, since a search by caption would find the first watcher and
             // miss a second. The pause before it gives an unwanted window time to appear.
             Require(ProcessWindowsCaptioned(wp->id(), "Show Tokens") == 1, "a second watcher opened");
             Require(IsAbove(watcher, wp->window()), "the watcher is behind the frame");
         }},
        {"Send Token sends TableCreate(3,3) and shows the answer", [&] {
             wp->Choose("Dev Utilities", "Send Token");
             HWND sender = WaitForProcessWindow(wp->id(), "Send Token");
             Require(sender != nullptr, "Send Token opened no \"Send Token\"");
             Require(TextOf(GetDlgItem(sender, IDC_APPLICATION)) == "Lexaro",
                     "the application reads \"" + TextOf(GetDlgItem(sender, IDC_APPLICATION)) + "\"");
             Type(GetDlgItem(sender, IDC_TOKENTEXT), "TableCreate(3,3)");
             Click(sender, "Send");
             std::string status;
             // Each poll stores the text in status, so the answer that ended the wait is the one
             // told below. Any text that is not empty passes, whatever result it names.
             Require(WaitUntil([&] { return !(status = TextOf(GetDlgItem(sender, IDC_STATUS))).empty(); }, 5000),
                     "Send shows no answer");
             Tell("Send Token: status \"" + status + "\", return value \"" +
                  TextOf(GetDlgItem(sender, IDC_RETURNVALUE)) + "\"");
             Click(sender, "Cancel");
             wp->Close();
         }},
    });
}

// The same text goes through the whole recipe: typed into the Create dialog, looked for in the
// word processor's code list, and read back from the Find dialog.
int RunTagsmith(const Places& places)
{
    const std::string text = "Made by hand";
    RegistryFixture registry;
    std::unique_ptr<WordProcessor> wp;
    return RunRecipe({
        {"the word processor loads tagsmith from its list with the example document", [&] {
             // MakeDocument runs while the arguments are evaluated, so the document is written
             // before StartWithExtension installs the suite.
             wp = StartWithExtension(registry, places, "tagsmith.dll", MakeDocument(places), "Tools");
         }},
        {"3rd Party Create puts a code with a text into the document", [&] {
             wp->Choose({"Tools", "3rd Party Code...", "3rd Party Create"});
             HWND create = WaitForProcessWindow(wp->id(), "Create 3rd Party Code");
             Require(create != nullptr, "3rd Party Create opened no \"Create 3rd Party Code\"");
             Type(GetDlgItem(create, IDC_TPC_TEXT), text);
             Click(create, "Create");
             // The dialog closing by itself is the sign that Create was accepted; the document is
             // looked at in the next step.
             Require(WaitUntil([&] { return !IsWindow(create); }, 5000), "the Create dialog stays open");
         }},
        {"the word processor lists the new code in its window", [&] {
             Require(WaitUntil([&] { return Contains(wp->CodeLines(), text); }, 5000),
                     "the window does not list the code: " + Joined(wp->CodeLines()));
         }},
        {"3rd Party Find shows the code's text again", [&] {
             wp->Choose({"Tools", "3rd Party Code...", "3rd Party Find"});
             HWND find = WaitForProcessWindow(wp->id(), "Find 3rd Party Code");
             Require(find != nullptr, "3rd Party Find opened no \"Find 3rd Party Code\"");
             Click(find, "Find First");
             Require(WaitUntil([&] { return TextOf(GetDlgItem(find, IDC_TPC_TEXT)) == text; }, 5000),
                     "Find shows \"" + TextOf(GetDlgItem(find, IDC_TPC_TEXT)) + "\"");
             // Find First and Find Next are looked up by caption, so this shows that the button
             // was relabelled after the hit.
             Require(ChildWithText(find, "Find Next") != nullptr, "the button does not read Find Next");
             Tell("Find 3rd Party Code: " + text);
             Click(find, "Cancel");
         }},
        {"the word processor is closed", [&] { wp->Close(); }},
    });
}

}
