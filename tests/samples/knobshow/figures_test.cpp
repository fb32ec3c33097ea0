// knobshow's dialogs as they open: caption, and each control's id, window
// class (the shared code's custom controls among them) and text.
#include "knobshow_fixture.h"

#include "samples/knobshow/program.h"
#include "samples/knobshow/resource.h"
#include "tests/support/dialog_figure.h"

#include <gtest/gtest.h>

namespace {
// Walks a table of the eight dialogs. Each is opened with its real dialog procedure, so what the
// procedure fills in at the start is there when the window is compared with its figure. The
// comparison returns a list of differences, and a dialog passes when that list is empty. A new
// dialog needs a row of its own here to be covered.
TEST(KnobshowFigures, EachDialogShowsItsCaptionAndControls)
{
    // Ties a dialog's resource id to the procedure that runs it and to the picture expected of it.
    // The three must belong together, since the procedure looks for its own dialog's controls.
    struct Case
    {
        UINT id;
        DLGPROC procedure;
        // Holds the caption first and the list of controls last, with one row for each control.
        DialogFigure figure;
    };
    // Labels that no code needs to find carry the id -1, which several controls in one dialog may
    // share, so such a row is told apart by its class and text. The three colour counters are the
    // opposite case: they share a class and have no text here, and only their ids differ. A null
    // text does not mean an empty control: the file entry of the static dialog has null here,
    // though it opens showing the library's path.
    const Case cases[] = {
        {IDD_ABOUT, AboutDlgProc,
         {"About Custom Control Sample", 0, 0, nullptr, 0, 0,
          {
              {IDC_ABOUT_NAME, "Static", "Custom Control Sample", 0, 0, 0, 0},
              {IDC_ABOUT_VERSION, "Static", "Version 7.0", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
          }}},
        {IDD_STATIC, StaticDlgProc,
         {"Filename Entry/Static Controls", 0, 0, nullptr, 0, 0,
          {
              {IDC_WINDOWS_STATIC, "Static", "This is a Windows static control.", 0, 0, 0, 0},
              {IDC_RECESSED_BOX, "LXrbox70", "This is a Kindrel 7.x recessed box static control.", 0, 0, 0, 0},
              {IDC_SHADOWED_BOX, "LXsbox70", "This is a Kindrel 7.x shadowed box static control.", 0, 0, 0, 0},
              {IDC_FILE_ENTRY_GROUP, "Button", "File Name Entry", 0, 0, 0, 0},
              {IDC_FILE_ENTRY, "LXfne70", nullptr, 0, 0, 0, 0},
              {-1, "Static", "Static Path (Squash File):", 0, 0, 0, 0},
              {IDC_SQUASHED_PATH, "LXsqf70", nullptr, 0, 0, 0, 0},
              {-1, "Button", "Static Controls", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
          }}},
        {IDD_GROUPBOX, GroupBoxDlgProc,
         {"Date Entry/Popdown Button/Status Bar Controls", 0, 0, nullptr, 0, 0,
          {
              {IDC_DATE, "LXdate70", nullptr, 0, 0, 0, 0},
              {-1, "Static", "Date Entry Control:", 0, 0, 0, 0},
              {IDC_CATEGORIES, "LXPDown70", "Categories", 0, 0, 0, 0},
              {-1, "Static", "Popdown Button Control:", 0, 0, 0, 0},
              {IDC_STATUS_BAR, "LXSbar70", "This is the Status Bar.", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
          }}},
        {IDD_COUNTER, CounterDlgProc,
         {"Popup/Counter/Progress Controls", 0, 0, nullptr, 0, 0,
          {
              {IDC_FORMAT_BUTTON, "LXPUpK70", "Format", 0, 0, 0, 0},
              {-1, "Static", "Popup Button Control:", 0, 0, 0, 0},
              {IDC_COUNTER, "LXCnt70", nullptr, 0, 0, 0, 0},
              {-1, "Static", "Counter Control:", 0, 0, 0, 0},
              {IDC_PROGRESS, "LXpro70", nullptr, 0, 0, 0, 0},
              {IDC_PROGRESS_LABEL, "Static", "Static Progress Control:", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
          }}},
        {IDD_COLOR, ColorDlgProc,
         {"Color Wheel / Counter Controls", 0, 0, nullptr, 0, 0,
          {
              {IDC_WHEEL, "LXClr70", nullptr, 0, 0, 0, 0},
              {-1, "Static", "Color Wheel:", 0, 0, 0, 0},
              {IDC_RGB_GROUP, "Button", "RGB Values", 0, 0, 0, 0},
              {IDC_RED, "LXCnt70", nullptr, 0, 0, 0, 0},
              {-1, "Static", "Red:", 0, 0, 0, 0},
              {IDC_GREEN, "LXCnt70", nullptr, 0, 0, 0, 0},
              {-1, "Static", "Green:", 0, 0, 0, 0},
              {IDC_BLUE, "LXCnt70", nullptr, 0, 0, 0, 0},
              {-1, "Static", "Blue:", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
          }}},
        {IDD_COMBO, ComboDlgProc,
         {"Combo Box Controls", 0, 0, nullptr, 0, 0,
          {
              {IDC_POPDOWN_COMBO, "LXPDownCombo70", nullptr, 0, 0, 0, 0},
              {IDC_POPDOWN_COMBO_LABEL, "Static", "DBM Combo Box", 0, 0, 0, 0},
              {IDC_FRUIT_COMBO, "LXcombo70", nullptr, 0, 0, 0, 0},
              {IDC_FRUIT_COMBO_LABEL, "Static", "Kindrel 7.x Combo Box", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
          }}},
        {IDD_MISC, MiscDlgProc,
         {"Name Search/LX Editor/Bitmap Controls", 0, 0, nullptr, 0, 0,
          {
              {IDC_NAME_SEARCH, "LXNSLB70", nullptr, 0, 0, 0, 0},
              {IDC_NAME_SEARCH_LABEL, "Static", "Name Search Control:", 0, 0, 0, 0},
              {IDC_LX_EDIT, "WinEd70", nullptr, 0, 0, 0, 0},
              {IDC_LX_EDIT_LABEL, "Static", "Lexaro Edit Control:", 0, 0, 0, 0},
              {IDC_BITMAP_FILE, "LXfne70", nullptr, 0, 0, 0, 0},
              {IDC_BITMAP_FILE_LABEL, "Static", "Select Bitmap File:", 0, 0, 0, 0},
              {IDC_BITMAP, "LXbmp70", nullptr, 0, 0, 0, 0},
              {IDC_BITMAP_LABEL, "Static", "Bitmap Display Control:", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
              {IDC_DISPLAY_BITMAP, "Button", "Display Bitmap", 0, 0, 0, 0},
          }}},
        {IDD_MODELESS, ModelessDlgProc,
         {"Modeless/PositionWindow", 0, 0, nullptr, 0, 0,
          {
              {IDC_POS_CENTER, "Button", "Center", 0, 0, 0, 0},
              {IDC_POS_VCENTER, "Button", "V-Center", 0, 0, 0, 0},
              {IDC_POS_HCENTER, "Button", "H-Center", 0, 0, 0, 0},
              {IDC_POS_TOP, "Button", "Top", 0, 0, 0, 0},
              {IDC_POS_BOTTOM, "Button", "Bottom", 0, 0, 0, 0},
              {IDC_POS_LEFT, "Button", "Left", 0, 0, 0, 0},
              {IDC_POS_RIGHT, "Button", "Right", 0, 0, 0, 0},
              {IDOK, "Button", "OK", 0, 0, 0, 0},
          }}},
    };
    for (const Case& c : cases) {
        // Adds the dialog's caption to any failure in this turn of the loop. The checks below are
        // the same lines for every dialog, so without it a failure would not tell which one was
        // open.
        SCOPED_TRACE(c.figure.caption);
        // Lives for one turn of the loop, so each dialog is closed before the next one opens.
        OpenDialog dialog(c.id, c.procedure);
        // Ends the whole test, leaving the later rows unchecked. Windows normally fails to create
        // a dialog when the class of one of its controls is not registered, so a missing custom
        // control can show up here and not as a difference below.
        ASSERT_NE(dialog.window(), nullptr);
        // Comparing with an empty list, instead of asking whether the list is empty, makes a
        // failure print the differences themselves.
        EXPECT_EQ(DialogDepartures(dialog.window(), c.figure), std::vector<std::string>());
    }
}
}
