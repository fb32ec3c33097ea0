// The Show Tokens and Send Token dialogs as they open in the host: caption,
// size, font, styles and each control's text and place in dialog units.
#include "tests/extensions/tracewell/tracewell_host.h"
#include "tests/support/dialog_figure.h"

namespace {
using TracewellFigures = TracewellHost;

const DWORD kDialogStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME;

TEST_F(TracewellFigures, TheShowTokensDialogIsAsDrawn)
{
    HWND dialog = OpenShowTokens();
    ASSERT_TRUE(dialog);
    const DialogFigure figure = {"Show Tokens", 241, 104, "MS Sans Serif", 8, kDialogStyles,
                                 {
                                     {2, "Button", "&Close", 195, 5, 43, 13},
                                     {1001, "Button", "&Reset", 195, 20, 43, 13},
                                     {1000, "ListBox", nullptr, 8, 14, 182, 84},
                                     {-1, "Static", "Token Name:", 8, 4, 48, 8},
                                     {-1, "Static", "Token ID:", 98, 4, 68, 8},
                                 }};
    EXPECT_EQ(DialogDepartures(dialog, figure), std::vector<std::string>());
    LONG list = GetWindowLongA(GetDlgItem(dialog, 1000), GWL_STYLE);
    EXPECT_EQ(list & (LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT),
              LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT);
    EXPECT_EQ(list & LBS_SORT, 0);
}

TEST_F(TracewellFigures, TheSendTokenDialogIsAsDrawn)
{
    HWND dialog = OpenSendToken();
    ASSERT_TRUE(dialog);
    const DialogFigure figure = {"Send Token", 228, 93, "MS Sans Serif", 8, kDialogStyles,
                                 {
                                     {1, "Button", "Send", 172, 4, 50, 14},
                                     {2, "Button", "Cancel", 172, 20, 50, 14},
                                     {-1, "Static", "Application:", 8, 4, 48, 8},
                                     {-1, "Static", "Token (i.e. FileOpen(\"c:\\test.lxd\", 0):", 8, 32, 156, 8},
                                     {-1, "Static", "Return Value:", 8, 60, 52, 8},
                                     {1005, "Edit", nullptr, 8, 68, 104, 13},
                                     {1006, "Static", nullptr, 124, 72, 88, 8},
                                     {1003, "ComboBox", nullptr, 8, 16, 100, 30},
                                     {1007, "ComboBox", nullptr, 8, 44, 212, 30},
                                 }};
    EXPECT_EQ(DialogDepartures(dialog, figure), std::vector<std::string>());
    EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, 1), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    LONG edit = GetWindowLongA(GetDlgItem(dialog, 1005), GWL_STYLE);
    EXPECT_EQ(edit & (ES_READONLY | ES_AUTOHSCROLL), ES_READONLY | ES_AUTOHSCROLL);
    for (int combo : {1003, 1007}) {
        LONG style = GetWindowLongA(GetDlgItem(dialog, combo), GWL_STYLE);
        EXPECT_EQ(style & 3, CBS_DROPDOWN) << combo;
        EXPECT_EQ(style & (CBS_SORT | CBS_AUTOHSCROLL), CBS_SORT | CBS_AUTOHSCROLL) << combo;
    }
}
}
