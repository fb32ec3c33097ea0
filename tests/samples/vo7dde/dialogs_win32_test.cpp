/*
 * Drives the Options and About dialogs through the client's menu commands, and checks the centring
 * arithmetic directly with plain numbers. Each dialog test installs a DialogWatch whose callback
 * reads the controls and then closes the dialog, and the test relies on the command returning only
 * once that is done. The Options tests share the global transactionTimeout, so each sets it before
 * the dialog opens and compares it afterwards.
 */
#include "tests/samples/vo7dde/vo7dde_window.h"

#include "samples/vo7dde/dialogs.h"
#include "samples/vo7dde/resource.h"
#include "samples/vo7dde/vo7dde_state.h"
#include "tests/support/dialog_watch.h"

#include <gtest/gtest.h>

namespace {
struct OptionsSeen
{
    bool synchronous = false;
    bool asynchronous = false;
    std::string timeout;
    bool timeoutEnabled = false;
};

// Opens the Options dialog, notes what it shows, then acts on it.
OptionsSeen OpenOptions(const Vo7ddeWindow& client, const std::function<void(HWND)>& act)
{
    OptionsSeen seen;
    // The watch has to exist before the command is sent, because the callback fills seen by
    // reference while the command is still running. The controls are read before act runs, since
    // act may change them or close the dialog.
    DialogWatch watch(nullptr, [&](HWND dialog) {
        seen.synchronous = IsDlgButtonChecked(dialog, IDC_SYNCHRONOUS) == BST_CHECKED;
        seen.asynchronous = IsDlgButtonChecked(dialog, IDC_ASYNCHRONOUS) == BST_CHECKED;
        seen.timeout = WindowText(GetDlgItem(dialog, IDC_TIMEOUT));
        seen.timeoutEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_TIMEOUT));
        act(dialog);
    });
    client.command(IDM_OPTIONS);
    return seen;
}

TEST(Options, AsynchronousModeShows2000GreyedAndOkKeepsIt)
{
    Vo7ddeWindow client;
    // The 2000 in the disabled edit is only for show: OK without a change must leave TIMEOUT_ASYNC
    // in place and not store 2000.
    transactionTimeout = TIMEOUT_ASYNC;
    OptionsSeen seen = OpenOptions(client, [](HWND dialog) { AnswerDialog(dialog, {}, {}); });
    EXPECT_TRUE(seen.asynchronous);
    EXPECT_FALSE(seen.synchronous);
    EXPECT_EQ(seen.timeout, "2000");
    EXPECT_FALSE(seen.timeoutEnabled);
    EXPECT_EQ(transactionTimeout, TIMEOUT_ASYNC);
}

TEST(Options, SynchronousModeShowsItsTimeoutAndTheTypedOneIsKept)
{
    Vo7ddeWindow client;
    transactionTimeout = 250;
    // The leading blank and the trailing letters are part of the case: " 1500ms" has to be stored
    // as 1500.
    OptionsSeen seen = OpenOptions(client, [](HWND dialog) { AnswerDialog(dialog, {{IDC_TIMEOUT, " 1500ms"}}, {}); });
    EXPECT_TRUE(seen.synchronous);
    EXPECT_EQ(seen.timeout, "250");
    EXPECT_TRUE(seen.timeoutEnabled);
    EXPECT_EQ(transactionTimeout, 1500u);
}

TEST(Options, TheModeButtonsGreyTheTimeoutAndCancelChangesNothing)
{
    Vo7ddeWindow client;
    transactionTimeout = 250;
    // Both flags start at the opposite of what is expected, so a callback that never ran fails the
    // test.
    bool enabledAfterAsynchronous = true;
    bool enabledAfterSynchronous = false;
    OpenOptions(client, [&](HWND dialog) {
        // The clicks are sent, not posted, so the dialog has handled each one before the enabled
        // state is read.
        SendDlgItemMessageA(dialog, IDC_ASYNCHRONOUS, BM_CLICK, 0, 0);
        enabledAfterAsynchronous = IsWindowEnabled(GetDlgItem(dialog, IDC_TIMEOUT));
        SendDlgItemMessageA(dialog, IDC_SYNCHRONOUS, BM_CLICK, 0, 0);
        enabledAfterSynchronous = IsWindowEnabled(GetDlgItem(dialog, IDC_TIMEOUT));
        // The dialog is left on asynchronous before Cancel, so a Cancel that stored the choice
        // would turn 250 into TIMEOUT_ASYNC.
        SendDlgItemMessageA(dialog, IDC_ASYNCHRONOUS, BM_CLICK, 0, 0);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(enabledAfterAsynchronous);
    EXPECT_TRUE(enabledAfterSynchronous);
    EXPECT_EQ(transactionTimeout, 250u);

    // The same click, now confirmed with OK, is stored. This shows that Cancel made the difference
    // above.
    OpenOptions(client, [](HWND dialog) {
        SendDlgItemMessageA(dialog, IDC_ASYNCHRONOUS, BM_CLICK, 0, 0);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(transactionTimeout, TIMEOUT_ASYNC);
}

TEST(CenterOnOwner, TheDialogIsCentredAndKeptOnTheScreen)
{
    const SIZE screen = {1280, 1024};
    const SIZE dialog = {200, 100};
    // The origin is the owner's corner plus half the difference in size, then limited to the
    // screen. The first owner is 400 by 200, so x is 100 + (400 - 200) / 2 = 200 and y is 100 +
    // (200 - 100) / 2 = 150. The third gives 1300, 1000 and is held at 1280 - 200 = 1080 and 1024
    // - 100 = 924. In the last, half of 99 counts as 49, so 101 becomes 150.
    const struct
    {
        RECT owner;
        POINT origin;
    } cases[] = {
        {{100, 100, 500, 300}, {200, 150}},     // centred
        {{-300, -200, -100, -100}, {0, 0}},     // off the top left: moved to the edge
        {{1200, 950, 1600, 1150}, {1080, 924}}, // off the bottom right: moved back inside
        {{0, 0, 1280, 1024}, {540, 462}},
        {{101, 101, 400, 300}, {150, 150}},     // odd differences round towards the owner's left
    };
    for (const auto& test : cases) {
        POINT origin = CenteredOrigin(test.owner, dialog, screen);
        EXPECT_EQ(origin.x, test.origin.x) << test.owner.left << "," << test.owner.top;
        EXPECT_EQ(origin.y, test.origin.y) << test.owner.left << "," << test.owner.top;
    }
    // Larger than the screen: the caption stays reachable.
    POINT origin = CenteredOrigin({0, 0, 100, 100}, {1400, 1100}, screen);
    // Here the right-hand limit is 1280 - 1400 = -120, so the limit at 0 has to win over it.
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
}

TEST(About, ShowsTheProgramsVersionValuesCentredOnTheWindow)
{
    Vo7ddeWindow client;
    MoveWindow(client.window(), 100, 120, 400, 200, FALSE);
    std::vector<std::string> texts;
    std::string caption;
    RECT dialogRect = {};
    bool ownFont = false;
    DialogWatch watch(nullptr, [&](HWND dialog) {
        caption = WindowText(dialog);
        for (int id : {IDC_COMPANY_NAME, IDC_FILE_DESCRIPTION, IDC_PRODUCT_VERSION, IDC_LEGAL_COPYRIGHT})
            texts.push_back(WindowText(GetDlgItem(dialog, id)));
        GetWindowRect(dialog, &dialogRect);
        // Differing font handles show that the description was given a font other than the
        // dialog's.
        ownFont = SendDlgItemMessageA(dialog, IDC_FILE_DESCRIPTION, WM_GETFONT, 0, 0)
                  != SendMessageA(dialog, WM_GETFONT, 0, 0);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    client.command(IDM_ABOUT);
    EXPECT_EQ(caption, "About VO7DDE");
    EXPECT_EQ(texts, (std::vector<std::string>{"Brindle", "Vantrell Office 7.0 DDE Sample", "0.1",
                                               "Sample program. You may copy and change it freely."}));
    EXPECT_TRUE(ownFont);
    RECT owner = {};
    GetWindowRect(client.window(), &owner);
    // The expected place is worked out from the dialog's real size and the real screen, so the
    // check holds at any resolution or font size. The arithmetic itself is covered by the
    // CenterOnOwner test.
    POINT origin = CenteredOrigin(owner, {dialogRect.right - dialogRect.left, dialogRect.bottom - dialogRect.top},
                                  {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    EXPECT_EQ(dialogRect.left, origin.x);
    EXPECT_EQ(dialogRect.top, origin.y);
}
}
