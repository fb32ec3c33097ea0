// The five pages and the about box as the sheet shows them: caption, font,
// and each control's class, text and place in dialog units.
#include "page_driver.h"

#include "inspector/shell/resource.h"
#include "tests/support/dialog_figure.h"
#include "tests/support/dialog_watch.h"

namespace {
using SheetFigures = PageTest;

// Shows the pages one after another and compares each live window with its figure. The list styles
// are checked separately at the end, since the figure rows don't hold any.
TEST_F(SheetFigures, EachPageIsAsDrawn)
{
    OpenWindow();
    struct Case
    {
        int page;
        CWnd* window;
        DialogFigure figure;
    };
    // A row gives a control's id, class and text, then its x, y, width and height. Labels and
    // group boxes share the id -1, so the id alone can't tell them apart.
    const Case cases[] = {
        {0, &m_window->infoPage,
         {"Info", 0, 0, "MS Sans Serif", 8, 0,
          {
              {-1, "Static", "&General Info:", 7, 7, -1, 0},
              {IDC_GENERAL_LIST, "ListBox", nullptr, 7, 26, 140, 178},
              {-1, "Static", "Docfile Directory Information:", 158, 2, -1, 0},
              {IDC_CLASS_ID_LABEL, "Static", "Class ID:", 158, 14, -1, 0},
              {IDC_STORAGE_TREE, "SysTreeView32", nullptr, 158, 26, 263, 178},
              {IDC_CLASS_ID, "Static", nullptr, 226, 14, 195, 8},
          }}},
        {1, &prefix(),
         {"Prefix", 0, 0, "MS Sans Serif", 8, 0,
          {
              {-1, "Static", "&Packets:", 7, 7, -1, 0},
              {IDC_PACKET_LIST, "ListBox", nullptr, 7, 19, 111, 187},
              {-1, "Static", "&Details:", 135, 7, -1, 0},
              {IDC_DETAIL_LIST, "ListBox", nullptr, 137, 19, 282, 187},
              {IDC_HEX_DISPLAY, "Button", "&Hex Display", 230, 6, -1, 0},
          }}},
        {2, &codes(),
         {"Codes", 0, 0, "MS Sans Serif", 8, 0,
          {
              {-1, "Static", "&Codes:", 7, 7, -1, 0},
              {IDC_CODE_LIST, "ListBox", nullptr, 7, 20, 100, 180},
              {IDC_FILTER_CODES, "Button", "&Filter Codes", 53, 7, -1, 0},
              {-1, "Static", "&Details:", 115, 7, -1, 0},
              {IDC_DETAIL_LIST, "ListBox", nullptr, 115, 20, 305, 180},
              {IDC_HEX_DISPLAY, "Button", "&Hex Display", 300, 7, -1, 0},
          }}},
        {3, &lx(),
         {"LX", 0, 0, "MS Sans Serif", 8, 0,
          {
              {-1, "Button", "&Codes to view", 7, 3, 254, 210},
              {IDC_FILTER_ROWS, "ListBox", nullptr, 17, 15, 174, 180},
              {IDC_VIEW_INVALID, "Button", "&View invalid codes", 53, 199, -1, 0},
              {IDC_SELECT_ALL, "Button", "&Select All", 201, 14, 50, 14},
              {IDC_CLEAR_ALL, "Button", "Clear &All", 200, 36, 50, 14},
              {-1, "Button", "Automatic behavior", 283, 7, 132, 40},
              {-1, "Static", "Seconds between &updates:", 296, 24, -1, 0},
              {IDC_UPDATE_INTERVAL, "Edit", nullptr, 389, 22, 18, 14},
          }}},
        {4, &corruption(),
         {"Corruption", 0, 0, "MS Sans Serif", 8, 0,
          {
              {IDC_CORRUPTION_LIST, "ListBox", nullptr, 7, 20, 402, 180},
              {-1, "Static", "&Corruption Summary:", 7, 7, -1, 0},
          }}},
    };
    for (const Case& c : cases) {
        // Adds the page's caption to any failure below, as the same checks run for all five pages.
        SCOPED_TRACE(c.figure.caption);
        // The page has to be shown before its handle is tested, because a property page gets its
        // window when it is first activated.
        ShowPage(c.page);
        ASSERT_TRUE(c.window->m_hWnd);
        // Comparing with an empty list, rather than asking whether it is empty, makes a failure
        // print every departure.
        EXPECT_EQ(DialogDepartures(c.window->m_hWnd, c.figure), std::vector<std::string>());
    }
    // Extended selection lets the user pick ranges of rows with Shift and Ctrl. The lists below
    // must be owner-drawn, or their pages would get no WM_DRAWITEM to colour and underline lines.
    EXPECT_NE(GetWindowLongA(GetDlgItem(lx().m_hWnd, IDC_FILTER_ROWS), GWL_STYLE) & LBS_EXTENDEDSEL, 0);
    for (std::pair<CWnd*, int> list : {std::pair<CWnd*, int>{&prefix(), IDC_PACKET_LIST}, {&prefix(), IDC_DETAIL_LIST},
                                       {&codes(), IDC_CODE_LIST}, {&corruption(), IDC_CORRUPTION_LIST}})
        EXPECT_NE(GetWindowLongA(GetDlgItem(list.first->m_hWnd, list.second), GWL_STYLE) & LBS_OWNERDRAWFIXED, 0)
            << list.second << " is owner-drawn";
}

// The about box is modal, so the command that opens it doesn't return until the box is closed. The
// checks therefore run in the watch's callback while the box is up, and their results come out
// through the captured locals.
TEST_F(SheetFigures, TheAboutBoxIsAsDrawn)
{
    OpenWindow();
    const DialogFigure figure = {"About pagiro", 217, 82, "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME,
                                 {
                                     {-1, "Static", "LX Document Viewer", 49, 11, 119, 8},
                                     {-1, "Static", "Version 1.0", 49, 36, 119, 8},
                                     {IDOK, "Button", "OK", 178, 7, 32, 14},
                                 }};
    // These starting values make the test fail if the callback never runs: the departures aren't
    // empty, and (-1, -1) differs from (0, 0).
    std::vector<std::string> departures = {"not shown"};
    POINT icon = {-1, -1};
    POINT iconWanted = {0, 0};
    {
        // The inner block ends the watch right after the command, before the results are compared.
        DialogWatch watch(sheet().m_hWnd, [&](HWND dialog) {
            departures = DialogDepartures(dialog, figure);
            for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
                // The type of a static control is a number in the low bits of its style and not a
                // flag of its own, so it is masked out and compared whole.
                if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
                    continue;
                RECT place;
                GetWindowRect(child, &place);
                // GetWindowRect answers in screen coordinates. Treating the rectangle as two
                // points moves both corners into the dialog's client area, where the wanted place
                // is measured too.
                MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
                icon = {place.left, place.top};
            }
            // The icon belongs at 11, 30 in dialog units. MapDialogRect turns that into pixels for
            // this dialog's font, so the test holds for any font size; only the corner is used,
            // and the zeros don't matter.
            RECT wanted = {11, 30, 0, 0};
            MapDialogRect(dialog, &wanted);
            iconWanted = {wanted.left, wanted.top};
            // Posted and not sent, so the callback can return before the box handles its OK button
            // and closes. Without this answer the command below would wait for a user.
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        });
        sheet().SendMessage(WM_COMMAND, ID_APP_ABOUT, 0);
    }
    EXPECT_EQ(departures, std::vector<std::string>());
    EXPECT_EQ(icon.x, iconWanted.x);
    EXPECT_EQ(icon.y, iconWanted.y);
}
}
