// The Create and Find dialogs as they open in the word processor: caption,
// size, font, styles and each control's text and place in dialog units.
#include "tests/extensions/tagsmith/tagsmith_session.h"
#include "tests/support/dialog_figure.h"

#include <gtest/gtest.h>

namespace {
const DWORD kDialogStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

TEST(TagsmithFigures, TheCreateAndFindDialogsAreAsDrawn)
{
    TagsmithSession session;
    ASSERT_EQ(session.status(), LoadStatus::Loaded);
    struct Case
    {
        HWND dialog;
        DialogFigure figure;
    };
    const Case cases[] = {
        {session.OpenCreate(),
         {"Create 3rd Party Code", 185, 54, "MS Sans Serif", 8, kDialogStyles,
          {
              {1, "Button", "Create", 129, 6, 50, 14},
              {2, "Button", "Cancel", 129, 23, 50, 14},
              {1000, "Edit", nullptr, 8, 20, 108, 13},
              {-1, "Static", "3rd Party Code data:", 8, 8, 96, 8},
              {3, "LXSbar70", nullptr, 0, 0, 0, 0},
          }}},
        {session.OpenFind(),
         {"Find 3rd Party Code", 185, 54, "MS Sans Serif", 8, kDialogStyles,
          {
              {1, "Button", "Find First", 0, 0, 0, 0},
              {2, "Button", "Cancel", 129, 23, 50, 14},
              {-1, "Static", "Third Party Code:", 8, 4, 96, 8},
              {1000, "Edit", nullptr, 8, 16, 112, 13},
              {3, "LXSbar70", nullptr, 0, 0, 0, 0},
          }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure.caption);
        ASSERT_TRUE(c.dialog);
        EXPECT_EQ(DialogDepartures(c.dialog, c.figure), std::vector<std::string>());
        EXPECT_EQ(GetWindowLongA(GetDlgItem(c.dialog, 1), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        EXPECT_NE(GetWindowLongA(GetDlgItem(c.dialog, 1000), GWL_STYLE) & ES_AUTOHSCROLL, 0);
    }
    EXPECT_NE(GetWindowLongA(GetDlgItem(cases[1].dialog, 1000), GWL_STYLE) & ES_READONLY, 0);
}
}
