// PAGIRO by hand: the example document on its five pages, then the word
// processor's open document through Update Now.
#include "recipe.h"

#include "tests/journey/day_steps.h"
#include "tests/journey/steps.h"
#include "tests/journey/word_processor.h"

#include <commctrl.h>

#include <memory>

namespace by_hand {

using namespace journey;

namespace {
void OpenOnFivePages(const Places& places, const std::string& document)
{
    Program pagiro(places.pagiro, "\"" + document + "\"");
    // The search leaves the caption open and the title is tested afterwards, so the wait goes on
    // while a dialog is up whose title does not name Letter.lxd yet.
    HWND sheet = nullptr;
    Require(WaitUntil([&] { return (sheet = FindProcessWindow(pagiro.id(), "", "#32770")) != nullptr &&
                                   TextOf(sheet).find("Letter.lxd") != std::string::npos; },
                      kStepWait),
            "PAGIRO shows no window on Letter.lxd");
    Tell("PAGIRO: " + TextOf(sheet));
    // A property sheet has one tab for each page, so the tab count is the page count. Without a
    // tab control it becomes 0 and the next check fails.
    HWND tabs = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
    LRESULT pages = tabs ? SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0) : 0;
    Require(pages == 5, "the window shows " + std::to_string(pages) + " pages, not 5");
    // Index 2 is the third page, counted from zero. It is selected before its window is asked for,
    // since a sheet normally creates a page when it is first shown.
    SendMessageA(sheet, PSM_SETCURSEL, 2, 0);
    HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    std::vector<HWND> lists = page ? ChildrenOfClass(page, "ListBox") : std::vector<HWND>();
    std::vector<std::string> codes;
    // The wait ends with codes filled, which makes codes[0] valid below.
    Require(!lists.empty() && WaitUntil([&] { return !(codes = ListLines(lists[0])).empty(); }, 5000),
            "the Codes page lists no codes");
    Tell("Codes page: " + std::to_string(codes.size()) + " codes, the first \"" + codes[0] + "\"");
    PostMessageA(sheet, WM_CLOSE, 0, 0);
    Require(pagiro.waitForExit(10000), "PAGIRO did not end when closed");
}
}

int RunPagiro(const Places& places)
{
    RegistryFixture registry;
    std::string document;
    std::unique_ptr<WordProcessor> wp;
    return RunRecipe({
        {"the suite is installed and the example document written", [&] {
             InstallSuite(registry, places);
             document = MakeDocument(places);
         }},
        {"PAGIRO opens the document on its five pages", [&] { OpenOnFivePages(places, document); }},
        {"beside the word processor, Update Now opens the document it holds", [&] {
             // The PAGIRO of the step before has ended by now, so Update Now works on the document
             // held by this word processor.
             wp = std::make_unique<WordProcessor>(places.bin, document);
             UpdateNow(places);
             wp->Close();
         }},
    });
}

}
