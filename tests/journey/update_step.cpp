// PAGIRO's Update Now opens the document the word processor holds.
#include "day_steps.h"
#include "steps.h"

#include <commctrl.h>

namespace journey {

// Drives PAGIRO from Update Now to its list of codes. The word processor must already hold the
// document, since no file is passed here.
void UpdateNow(const Places& places)
{
    Program pagiro(places.pagiro, "");
    HWND sheet = WaitForProcessWindow(pagiro.id(), "LX Document Viewer");
    Require(sheet != nullptr, "PAGIRO showed no \"LX Document Viewer\"");
    const WPARAM kUpdateNow = 32775;
    PostMessageA(sheet, WM_COMMAND, kUpdateNow, 0);
    // The title must begin with this text; further text after it is accepted.
    Require(WaitUntil([&] { return TextOf(sheet).find("pagiro.lxd (LX 7.0 format)") == 0; }, kStepWait),
            "PAGIRO's title reads \"" + TextOf(sheet) + "\" after Update Now");
    Tell("PAGIRO: " + TextOf(sheet));
    // Page indexes count from zero, so 2 is the third page. It is selected first because the next
    // message returns the window of whichever page is current.
    SendMessageA(sheet, PSM_SETCURSEL, 2, 0);
    HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    std::vector<HWND> lists = page ? ChildrenOfClass(page, "ListBox") : std::vector<HWND>();
    Require(!lists.empty(), "the Codes page shows no list");
    std::vector<std::string> codes;
    // The list may fill after the page appears, so the lines are read again on each try and the
    // last reading is kept.
    Require(WaitUntil([&] { return !(codes = ListLines(lists[0])).empty(); }, 5000), "the Codes page lists no codes");
    Tell("Codes page: " + std::to_string(codes.size()) + " codes, the first \"" + codes[0] + "\"");
    PostMessageA(sheet, WM_CLOSE, 0, 0);
    pagiro.waitForExit(10000);
}

}
