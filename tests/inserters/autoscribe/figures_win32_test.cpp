// autoscribe's dialogs from the program's templates: captions, the texts and
// kinds of their controls, the order of the paste choices on the form, where
// the paste and Tabulon dialogs open, and the recorder's two buttons in one
// place.
#include "inserters/autoscribe/detection.h"
#include "inserters/autoscribe/main_window.h"
#include "inserters/autoscribe/resource.h"
#include "tests/support/dialog_figure.h"

#include <gtest/gtest.h>

namespace {
INT_PTR CALLBACK TemplateOnly(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

RECT PlaceIn(HWND dialog, int id)
{
    RECT place;
    GetWindowRect(GetDlgItem(dialog, id), &place);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

TEST(AutoscribeFigures, EachDialogShowsItsCaptionAndControls)
{
    struct Case
    {
        int id;
        DLGPROC procedure;
        DialogFigure figure;
    };
    const Case cases[] = {
        {IDD_PASTE, PasteDlgProc,
         {"Insert into which application?", 0, 0, nullptr, 0, 0,
          {
              {IDC_PASTE_DELPHI, "Button", "&Delphi", 0, 0, 0, 0},
              {IDC_PASTE_EXCEL, "Button", "E&xcel", 0, 0, 0, 0},
              {IDC_PASTE_LEDGERINE, "Button", "&Ledgerine", 0, 0, 0, 0},
              {IDC_PASTE_TABULON, "Button", "&Tabulon", 0, 0, 0, 0},
              {IDC_PASTE_VISUAL_BASIC, "Button", "&Visual Basic", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
              {IDCANCEL, "Button", "Cancel", 0, 0, 0, 0},
          }}},
        {IDD_TABULONWARNING, TabulonWarningDlgProc,
         {"OLE Automation Code Inserter for Tabulon", 0, 0, nullptr, 0, 0,
          {
              {-1, "Static",
               "In order for the OLE Code Inserter to work properly with Tabulon, you MUST ensure that the Enter key "
               "will move the selector down a cell.",
               0, 0, 0, 0},
              {-1, "Button", "Steps to follow", 0, 0, 0, 0},
              {-1, "Static", "1. In Tabulon, select Edit, then choose Preferences", 0, 0, 0, 0},
              {-1, "Static", "2. Choose the General tab ", 0, 0, 0, 0},
              {-1, "Static", "3. Ensure \"Move Cell selector on Enter Key\" is checked", 0, 0, 0, 0},
              {-1, "Static", "4. Click on the OK button", 0, 0, 0, 0},
              {IDC_DONT_WARN_AGAIN, "Button", "&Do not display this warning again", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
              {IDCANCEL, "Button", "Cancel", 0, 0, 0, 0},
          }}},
        {IDD_RECORD, TemplateOnly,
         {"OLE Code Inserter ", 0, 0, nullptr, 0, 0,
          {
              {IDC_RECORD_PAUSE, "Button", "&Pause", 0, 0, 0, 0},
              {IDC_RECORD_RESUME, "Button", "&Resume", 0, 0, 0, 0},
              {IDC_RECORD_STOP, "Button", "&Stop", 0, 0, 0, 0},
          }}},
        {IDD_INIT_OLE, TemplateOnly,
         {"Initialize OLE Variables", 0, 0, nullptr, 0, 0,
          {
              {-1, "Button", "Variables to initialize", 0, 0, 0, 0},
              {IDC_INIT_LEXARO, "Button", "&Lexaro", 0, 0, 0, 0},
              {IDC_INIT_VIZMORA, "Button", "&Vizmora", 0, 0, 0, 0},
              {IDC_INIT_TABULON, "Button", "&Tabulon", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
              {IDCANCEL, "Button", "Cancel", 0, 0, 0, 0},
          }}},
        {IDD_PLACE_DECL, TemplateOnly,
         {"OLE Automation Variable Declaration", 0, 0, nullptr, 0, 0,
          {
              {-1, "Static", "Please place the insertion point where you want your OLE Automation variables declared.",
               0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
          }}},
        {IDD_PLACE_INIT, TemplateOnly,
         {"OLE Automation Variable Initialization", 0, 0, nullptr, 0, 0,
          {
              {-1, "Static",
               "Please place the insertion point where you want your OLE Automation variables to be initialized.", 0,
               0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
          }}},
    };
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure.caption);
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(c.id), nullptr, c.procedure, 0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(DialogDepartures(dialog, c.figure), std::vector<std::string>());
        std::vector<int> buttons;
        for (int id : ChildOrder(dialog))
            if (id == IDOK || id == IDCANCEL)
                buttons.push_back(id);
        if (!buttons.empty()) {
            EXPECT_EQ(buttons.front(), IDOK) << "OK, then Cancel where there is one";
        }
        RECT window;
        GetWindowRect(dialog, &window);
        if (c.id == IDD_PASTE) {
            std::vector<int> order = ChildOrder(dialog);
            order.resize(5);
            EXPECT_EQ(order, (std::vector<int>{IDC_PASTE_DELPHI, IDC_PASTE_EXCEL, IDC_PASTE_LEDGERINE,
                                               IDC_PASTE_TABULON, IDC_PASTE_VISUAL_BASIC}));
            EXPECT_EQ(window.left, desktop.right / 2 - 155);
            EXPECT_EQ(window.top, desktop.bottom / 2 - 44);
        }
        if (c.id == IDD_TABULONWARNING) {
            EXPECT_EQ(window.left, desktop.right / 2 - 246);
            EXPECT_EQ(window.top, desktop.bottom / 2 - 123);
            EXPECT_NE(GetWindowLongA(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
        }
        if (c.id == IDD_RECORD) {
            RECT pause = PlaceIn(dialog, IDC_RECORD_PAUSE);
            RECT resume = PlaceIn(dialog, IDC_RECORD_RESUME);
            EXPECT_TRUE(EqualRect(&pause, &resume)) << "Pause and Resume share their place";
        }
        DestroyWindow(dialog);
    }
}
}
