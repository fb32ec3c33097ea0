// VO7DDE's main window as WinMain makes it, and each dialog from the
// program's templates: caption and each control's kind and text, the About
// box's rule one dialog unit high.
#include "vo7dde_window.h"

#include "samples/vo7dde/resource.h"
#include "tests/support/dialog_figure.h"

#include <gtest/gtest.h>

namespace {
// Stands in for the program's own dialog procedures, so nothing fills or changes the controls and
// they still show the template's texts, such as "CompanyName" in the About box. Returning TRUE for
// WM_INITDIALOG leaves the initial focus to the system.
INT_PTR CALLBACK TemplateOnly(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

TEST(Vo7ddeFigures, TheMainWindowIsAnOverlappedWindowOfFourHundredByTwoHundred)
{
    Vo7ddeWindow client;
    char caption[128] = "";
    GetWindowTextA(client.window(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Vantrell Office 7 DDE Sample Application");
    // WS_OVERLAPPEDWINDOW is a set of several bits, so the masked style is compared with the whole
    // set. A test for nonzero would pass with only one of them present.
    EXPECT_EQ(GetWindowLongA(client.window(), GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    RECT place;
    GetWindowRect(client.window(), &place);
    // GetWindowRect measures the outer window, so the 400 by 200 include the frame, the caption
    // and the menu bar.
    EXPECT_EQ(place.right - place.left, 400);
    EXPECT_EQ(place.bottom - place.top, 200);
    char kind[32] = "";
    GetClassNameA(client.window(), kind, sizeof kind);
    EXPECT_STREQ(kind, "VO7DDE");
}

TEST(Vo7ddeFigures, EachDialogShowsItsCaptionAndControls)
{
    // Each entry belongs to the entry at the same index in ids below, so the two lists must keep
    // the same order and length. The labels and the group box share the id -1, which leaves their
    // kind and text to tell them apart.
    const DialogFigure figures[] = {
        {"About VO7DDE", 0, 0, nullptr, 0, 0,
         {
             {IDOK, "Button", "OK", 0, 0, 0, 0},
             {IDC_COMPANY_NAME, "Static", "CompanyName", 0, 0, 0, 0},
             {IDC_FILE_DESCRIPTION, "Static", "FileDescription", 0, 0, 0, 0},
             {IDC_PRODUCT_VERSION, "Static", "ProductVersion", 0, 0, 0, 0},
             {IDC_LEGAL_COPYRIGHT, "Static", "LegalCopyright", 0, 0, 0, 0},
             {IDC_ABOUT_RULE, "Static", nullptr, 0, 0, 0, 0},
         }},
        {"Custom DDE Conversation", 0, 0, nullptr, 0, 0,
         {
             {IDC_APPLICATION, "Edit", nullptr, 0, 0, 0, 0},
             {-1, "Static", "Application:", 0, 0, 0, 0},
             {IDC_TOPIC, "Edit", nullptr, 0, 0, 0, 0},
             {-1, "Static", "Topic:", 0, 0, 0, 0},
             {IDOK, "Button", "OK", 0, 0, 0, 0},
             {IDCANCEL, "Button", "Cancel", 0, 0, 0, 0},
         }},
        {"DDE Options", 0, 0, nullptr, 0, 0,
         {
             {-1, "Button", "Transaction Mode", 0, 0, 0, 0},
             {IDC_SYNCHRONOUS, "Button", "Synchronous", 0, 0, 0, 0},
             {IDC_ASYNCHRONOUS, "Button", "Asynchronous", 0, 0, 0, 0},
             {IDC_TIMEOUT, "Edit", nullptr, 0, 0, 0, 0},
             {-1, "Static", "Timeout:", 0, 0, 0, 0},
             {IDOK, "Button", "OK", 0, 0, 0, 0},
             {IDCANCEL, "Button", "Cancel", 0, 0, 0, 0},
         }},
        {"DDE Execute Transaction", 0, 0, nullptr, 0, 0,
         {
             {IDC_DATA, "Edit", nullptr, 0, 0, 0, 0},
             {-1, "Static", "Data (Command):", 0, 0, 0, 0},
             {IDC_USE_DATA_HANDLE, "Button", "Use DDE Data Handle", 0, 0, 0, 0},
             {IDOK, "Button", "OK", 0, 0, 0, 0},
             {IDCANCEL, "Button", "Cancel", 0, 0, 0, 0},
         }},
        {"DDE Poke Transaction", 0, 0, nullptr, 0, 0,
         {
             {IDC_DATA, "Edit", nullptr, 0, 0, 0, 0},
             {-1, "Static", "Data (Command):", 0, 0, 0, 0},
             {IDC_USE_DATA_HANDLE, "Button", "Use DDE Data Handle", 0, 0, 0, 0},
             {IDC_ITEM, "Edit", nullptr, 0, 0, 0, 0},
             {-1, "Static", "Item:", 0, 0, 0, 0},
             {IDOK, "Button", "OK", 0, 0, 0, 0},
             {IDCANCEL, "Button", "Cancel", 0, 0, 0, 0},
         }},
        {"DDE Request Transaction", 0, 0, nullptr, 0, 0,
         {
             {IDC_ITEM, "Edit", nullptr, 0, 0, 0, 0},
             {-1, "Static", "Item:", 0, 0, 0, 0},
             {IDOK, "Button", "OK", 0, 0, 0, 0},
             {IDCANCEL, "Button", "Cancel", 0, 0, 0, 0},
         }},
    };
    const int ids[] = {IDD_ABOUT, IDD_CUSTOM_CONVERSATION, IDD_OPTIONS, IDD_EXECUTE, IDD_POKE, IDD_REQUEST};
    for (size_t index = 0; index < std::size(ids); ++index) {
        const DialogFigure& figure = figures[index];
        SCOPED_TRACE(figure.caption);
        // A modeless dialog is created and returned at once, so the checks can run here without a
        // message loop. The template is looked up in the running executable, so the program's
        // resources have to be linked into the test.
        HWND dialog =
            CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(ids[index]), nullptr, TemplateOnly, 0);
        // The checks below all need the handle, so a template that fails to load ends the test
        // here.
        ASSERT_NE(dialog, nullptr);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // each departure.
        EXPECT_EQ(DialogDepartures(dialog, figure), std::vector<std::string>());
        // GetDlgItem gives null where a dialog has no item edit, so this check runs for Poke and
        // Request alone.
        if (HWND item = GetDlgItem(dialog, IDC_ITEM)) {
            EXPECT_NE(GetWindowLongA(item, GWL_STYLE) & ES_MULTILINE, 0) << "the item edit takes lines";
        }
        if (ids[index] == IDD_ABOUT) {
            HWND rule = GetDlgItem(dialog, IDC_ABOUT_RULE);
            // The static control's type is a number in the low bits, not a flag, so it is masked
            // and compared whole. Testing only the bit of SS_BLACKRECT (4) would accept
            // SS_BLACKFRAME (7) as well.
            EXPECT_EQ(GetWindowLongA(rule, GWL_STYLE) & SS_TYPEMASK, SS_BLACKRECT);
            RECT place;
            GetWindowRect(rule, &place);
            // MapDialogRect turns dialog units into pixels in place: the bottom of 1 becomes the
            // height of one vertical unit in this dialog's font. The expected height therefore
            // follows the font instead of being a fixed number of pixels.
            RECT oneUnit = {0, 0, 0, 1};
            MapDialogRect(dialog, &oneUnit);
            EXPECT_EQ(place.bottom - place.top, oneUnit.bottom);
            bool icon = false;
            // The icon is not among the listed controls, so it is looked for by style among the
            // dialog's direct children.
            for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
                icon = icon || (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
            EXPECT_TRUE(icon);
        }
        // A modeless dialog stays until it is destroyed, so each one goes before the next is
        // created.
        DestroyWindow(dialog);
    }
}
}
