// knobshow's dialogs as they open and as the user drives them, read from the
// stand-in controls and their logs.
#include "knobshow_fixture.h"

#include "tests/support/dialog_watch.h"
#include "tests/support/program_folder.h"

#include "samples/knobshow/program.h"
#include "samples/knobshow/resource.h"
#include "samples/knobshow/shared_procs.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Text longer than 63 characters is cut to the buffer, and a position with no item gives an empty
// string, because the buffer starts empty. An ampersand marking a shortcut letter is kept.
std::string MenuText(HMENU menu, int position)
{
    char text[64] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

HMENU PopupMenuOf(HWND control)
{
    auto popupMenu = SharedEntry<PFN_KdTestPopupMenu>("KdTestPopupMenu");
    return popupMenu(control);
}

TEST(SharedCodePath, IsTheFolderABackslashAndTheLibrarysName)
{
    // Wrapping the path in a std::string makes this a comparison of characters, not of addresses.
    EXPECT_EQ(std::string(szSharedCodePath), TestProgramFolder() + "\\kdcore70.dll");
}

TEST(StaticDialog, TheEntryAndTheSquashedPathShowTheLoadedLibrarysPath)
{
    OpenDialog dialog(IDD_STATIC, StaticDlgProc);
    ASSERT_NE(dialog.window(), nullptr);
    EXPECT_EQ(WindowText(dialog.window()), "Filename Entry/Static Controls");
    EXPECT_EQ(WindowText(dialog.item(IDC_FILE_ENTRY)), szSharedCodePath);
    EXPECT_EQ(WindowText(dialog.item(IDC_SQUASHED_PATH)), szSharedCodePath);
    // GetFocus sees only windows of the calling thread, which works because the dialog is created
    // on the test's own thread.
    EXPECT_EQ(GetFocus(), dialog.item(IDC_FILE_ENTRY));
    EXPECT_EQ(WindowText(dialog.item(IDC_RECESSED_BOX)), "This is a Kindrel 7.x recessed box static control.");
}

TEST(StaticDialog, TheSquashedPathFollowsEachChangeOfTheEntry)
{
    OpenDialog dialog(IDD_STATIC, StaticDlgProc);
    HWND entry = dialog.item(IDC_FILE_ENTRY);
    SetWindowTextA(entry, "C:\\letters\\draft.lxd");
    EXPECT_EQ(WindowText(dialog.item(IDC_SQUASHED_PATH)), "C:\\letters\\draft.lxd");
    // Selects the whole path so that the typed x replaces it. Without the selection x would be
    // inserted into the old text and the squashed path would not read just "x".
    SendMessageA(entry, EM_SETSEL, 0, -1);
    SendMessageA(entry, WM_CHAR, 'x', 0);
    EXPECT_EQ(WindowText(dialog.item(IDC_SQUASHED_PATH)), "x");
    SendMessageA(entry, WM_CHAR, 'y', 0);
    EXPECT_EQ(WindowText(dialog.item(IDC_SQUASHED_PATH)), "xy");
}

TEST(GroupBoxDialog, ShowsTodayAndTheSixCategories)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    OpenDialog dialog(IDD_GROUPBOX, GroupBoxDlgProc);
    // The date goes to the control as a message, so it is read from the log. A size of one also
    // requires that opening the dialog sets the date only once.
    std::vector<KCONTROLMSG> dates = ControlLog(dialog.item(IDC_DATE), KDATE_SET);
    ASSERT_EQ(dates.size(), 1u);
    char today[16];
    // Month and day are padded to two digits: 7 March 2024 gives "03/07/2024", ten characters and
    // a terminator.
    wsprintfA(today, "%02u/%02u/%04u", now.wMonth, now.wDay, now.wYear);
    EXPECT_STREQ(dates[0].text, today);

    HWND categories = dialog.item(IDC_CATEGORIES);
    EXPECT_EQ(WindowText(categories), "Categories");
    HMENU menu = PopupMenuOf(categories);
    ASSERT_NE(menu, nullptr);
    const char* const expected[] = {"Personal", "Business", "School", "Doctor", "Dentist", "Vacation"};
    ASSERT_EQ(GetMenuItemCount(menu), 6);
    for (int position = 0; position < 6; ++position) {
        EXPECT_EQ(MenuText(menu, position), expected[position]);
        // The command ids follow the positions without gaps, from 5000 for Personal to 5005 for
        // Vacation.
        EXPECT_EQ(GetMenuItemID(menu, position), UINT(5000 + position));
    }
    EXPECT_EQ(WindowText(dialog.item(IDC_STATUS_BAR)), "This is the Status Bar.");
}

TEST(CounterDialog, TheFormatButtonOffersTheUnitsAndTheCounterGoesToAHundred)
{
    OpenDialog dialog(IDD_COUNTER, CounterDlgProc);
    HMENU units = PopupMenuOf(dialog.item(IDC_FORMAT_BUTTON));
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(GetMenuItemCount(units), 9);
    EXPECT_EQ(MenuText(units, 3), "&Centimeters");
    EXPECT_EQ(GetMenuItemID(units, 3), UINT(IDM_UNIT_CENTIMETERS));
    HWND counter = dialog.item(IDC_COUNTER);
    // A value past the limit is cut to it and not refused: 150 reads back as 100.
    SendMessageA(counter, KCNT_SETVALUE, 0, 150);
    EXPECT_EQ(SendMessageA(counter, KCNT_GETVALUE, 0, 0), 100);
}

TEST(CounterDialog, EachUnitsCommandSendsItsUnitCodeToTheCounter)
{
    // Pairs each menu command with the code the counter must receive. The codes are not simply the
    // positions in the table: they run from 0 to 5, skip 6, and end with 7, 8 and 9.
    struct Case
    {
        int command;
        WPARAM units;
    } cases[] = {{IDM_UNIT_INTEGER, 0}, {IDM_UNIT_LXUS, 1},   {IDM_UNIT_POINTS, 2},
                 {IDM_UNIT_CENTIMETERS, 3}, {IDM_UNIT_INCHES, 4}, {IDM_UNIT_PERCENT, 5},
                 {IDM_UNIT_INCHES_I, 7}, {IDM_UNIT_FIXED, 8},  {IDM_UNIT_MILLIMETERS, 9}};
    OpenDialog dialog(IDD_COUNTER, CounterDlgProc);
    for (const Case& c : cases) {
        // Handled, with no default processing.
        EXPECT_EQ(CounterDlgProc(dialog.window(), WM_COMMAND, MAKEWPARAM(c.command, 0), 0), 1);
        // One dialog serves all the cases, so its log keeps growing and the newest entry belongs
        // to this command. If a command sent nothing, the last entry would be the previous case's,
        // whose code differs, and the check would still fail.
        std::vector<KCONTROLMSG> sent = ControlLog(dialog.item(IDC_COUNTER), KCNT_SETUNITS);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().wParam, c.units) << "command " << c.command;
    }
}

TEST(CounterDialog, ChangingTheCounterMovesTheProgressIndicator)
{
    OpenDialog dialog(IDD_COUNTER, CounterDlgProc);
    HWND counter = dialog.item(IDC_COUNTER);
    SendMessageA(counter, WM_CHAR, '4', 0);
    SendMessageA(counter, WM_CHAR, '2', 0);
    SendMessageA(counter, WM_KEYDOWN, VK_UP, 0);
    std::vector<KCONTROLMSG> progress = ControlLog(dialog.item(IDC_PROGRESS), KPRO_SETVALUE);
    // Each change of the counter gives one progress message: typing 4 gives 4, typing 2 makes it
    // 42, and the up key makes it 43. Exactly three also means that opening the dialog sends none.
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_EQ(progress[0].wParam, 4u);
    EXPECT_EQ(progress[1].wParam, 42u);
    EXPECT_EQ(progress[2].wParam, 43u);
}

// Each test gets a new fixture object and so a newly opened dialog, which means no colour carries
// over from one test to the next.
class ColourDialog : public testing::Test
{
protected:
    OpenDialog dialog{IDD_COLOR, ColorDlgProc};

    KHLSCOLOR wheel()
    {
        // Starts from zeros so that a wheel that does not answer gives a fixed value, not whatever
        // was on the stack.
        KHLSCOLOR hls = {0, 0, 0};
        SendMessageA(dialog.item(IDC_WHEEL), KCLR_GETHLS, 0, reinterpret_cast<LPARAM>(&hls));
        return hls;
    }
    LRESULT counter(int id) { return SendMessageA(dialog.item(id), KCNT_GETVALUE, 0, 0); }
    // Expected colours come from the library's own conversion, so its rounding is the same on both
    // sides of a comparison.
    static KHLSCOLOR Hls(BYTE red, BYTE green, BYTE blue)
    {
        KHLSCOLOR hls;
        g_shared.ClrRGBtoHLS(red, green, blue, &hls);
        return hls;
    }
    static void ExpectSame(const KHLSCOLOR& actual, const KHLSCOLOR& expected)
    {
        EXPECT_EQ(actual.wHue, expected.wHue);
        EXPECT_EQ(actual.bLightness, expected.bLightness);
        EXPECT_EQ(actual.bSaturation, expected.bSaturation);
    }
};

TEST_F(ColourDialog, OpensOnMidGreyInTheCountersAndTheWheel)
{
    for (int id : {IDC_RED, IDC_GREEN, IDC_BLUE}) {
        EXPECT_EQ(counter(id), 128) << id;
        // Tries the upper limit by sending 300, which must read back as 255.
        SendMessageA(dialog.item(id), KCNT_SETVALUE, 0, 300);
        EXPECT_EQ(counter(id), 255) << "limit of " << id;
    }
    // All three counters stand at 255 by now, yet the wheel must still hold the opening grey: a
    // value set by message, unlike a key press, does not reach the wheel.
    ExpectSame(wheel(), Hls(128, 128, 128));
}

TEST_F(ColourDialog, ACounterTheUserChangesSetsTheWheelFromAllThree)
{
    // The changes build on each other: red goes to 129, then blue to 127, then green to 12. The
    // last check passes only if the wheel is set from all three counters and not just from the one
    // that changed.
    SendMessageA(dialog.item(IDC_RED), WM_KEYDOWN, VK_UP, 0);
    ExpectSame(wheel(), Hls(129, 128, 128));
    SendMessageA(dialog.item(IDC_BLUE), WM_KEYDOWN, VK_DOWN, 0);
    ExpectSame(wheel(), Hls(129, 128, 127));
    SendMessageA(dialog.item(IDC_GREEN), WM_CHAR, VK_BACK, 0);  // 128 becomes 12
    ExpectSame(wheel(), Hls(129, 12, 127));
}

TEST_F(ColourDialog, AColourTheUserPicksOnTheWheelSetsTheThreeCounters)
{
    KHLSCOLOR orange = {30, 128, 255};
    SendMessageA(dialog.item(IDC_WHEEL), KCLR_SETHLS, 0, reinterpret_cast<LPARAM>(&orange));
    EXPECT_EQ(counter(IDC_RED), 128) << "the program's own setting moves no counter";
    // The key counts as the user's choice, unlike KCLR_SETHLS above, and moves the hue on by 15,
    // from 30 to 45.
    SendMessageA(dialog.item(IDC_WHEEL), WM_KEYDOWN, VK_RIGHT, 0);
    KHLSCOLOR picked = wheel();
    EXPECT_EQ(picked.wHue, 45);
    BYTE red = 0, green = 0, blue = 0;
    g_shared.ClrHLStoRGB(&picked, &red, &green, &blue);
    EXPECT_EQ(counter(IDC_RED), red);
    EXPECT_EQ(counter(IDC_GREEN), green);
    EXPECT_EQ(counter(IDC_BLUE), blue);
    // Guards the three checks above: counters that never moved would all be 128, and a grey would
    // make red and blue equal.
    EXPECT_NE(red, blue);
}

// The members are initialised in the order they are declared, so the dialog must stay first, then
// the popdown found in it, then the edit read from the popdown.
class ComboDialog : public testing::Test
{
protected:
    OpenDialog dialog{IDD_COMBO, ComboDlgProc};
    HWND popdown = dialog.item(IDC_POPDOWN_COMBO);
    // The popdown keeps its edit's handle in its window data at offset 0 and its button's at
    // offset 4. Window handles fit in 32 bits, so the cast through LONG_PTR restores them in a
    // 64-bit program too.
    HWND edit = reinterpret_cast<HWND>(LONG_PTR(GetWindowLongA(popdown, 0)));
};

TEST_F(ComboDialog, OpensOnWatermelonsWithTheOutlineText)
{
    HWND fruits = dialog.item(IDC_FRUIT_COMBO);
    EXPECT_EQ(SendMessageA(fruits, CB_GETCOUNT, 0, 0), 7);
    EXPECT_EQ(SendMessageA(fruits, CB_GETCURSEL, 0, 0), 6);
    char item[32] = "";
    // CB_GETLBTEXT is given no buffer size, so the buffer must be large enough for the item. Index
    // 6 is the last of the seven fruits.
    SendMessageA(fruits, CB_GETLBTEXT, 6, reinterpret_cast<LPARAM>(item));
    EXPECT_STREQ(item, "Watermelons");
    std::vector<KCONTROLMSG> added = ControlLog(fruits, KCOMBO_ADDSTRINGW);
    ASSERT_EQ(added.size(), 7u);
    EXPECT_STREQ(added[0].text, "Apples");
    EXPECT_EQ(WindowText(edit), "Outline was selected.");
    ASSERT_EQ(ControlLog(edit, KPDC_SETTEXTW).size(), 1u);

    HMENU codes = PopupMenuOf(reinterpret_cast<HWND>(LONG_PTR(GetWindowLongA(popdown, 4))));
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(GetMenuItemCount(codes), 5);
    EXPECT_EQ(MenuText(codes, 0), "Bold");
}

TEST_F(ComboDialog, EachCodeCommandShowsItsTextInThePopdownsEdit)
{
    // Outline comes last because the dialog already opens on its text. In this order each command
    // has to change what the edit shows.
    struct Case
    {
        int command;
        const char* text;
    } cases[] = {{IDM_CODE_BOLD, "Bold was selected."},       {IDM_CODE_UNDERLINE, "Underline was selected."},
                 {IDM_CODE_ITALICS, "Italics was selected."}, {IDM_CODE_SHADOW, "Shadow was selected."},
                 {IDM_CODE_OUTLINE, "Outline was selected."}};
    for (const Case& c : cases) {
        // As the popdown's button delivers its menu's choice.
        SendMessageA(popdown, WM_COMMAND, MAKEWPARAM(c.command, 0), 0);
        EXPECT_EQ(WindowText(edit), c.text);
    }
}

TEST(MiscDialog, OpensOnTheFruitsAndTheForestBitmapOfTheWindowsFolder)
{
    char windows[MAX_PATH] = "";
    GetWindowsDirectoryA(windows, sizeof windows);
    std::string forest = std::string(windows) + "\\Forest.bmp";
    OpenDialog dialog(IDD_MISC, MiscDlgProc);
    EXPECT_EQ(SendMessageA(dialog.item(IDC_NAME_SEARCH), LB_GETCOUNT, 0, 0), 7);
    EXPECT_EQ(WindowText(dialog.item(IDC_LX_EDIT)), "80");
    HWND entry = dialog.item(IDC_BITMAP_FILE);
    EXPECT_EQ(WindowText(entry), forest);
    // The folder and the filter are not part of the entry's text, so they are checked by the
    // messages that set them.
    std::vector<KCONTROLMSG> folder = ControlLog(entry, KFNE_SETFOLDER), filter = ControlLog(entry, KFNE_SETFILTER);
    ASSERT_EQ(folder.size(), 1u);
    ASSERT_EQ(filter.size(), 1u);
    EXPECT_STREQ(folder[0].text, windows);
    EXPECT_STREQ(filter[0].text, "Bitmaps (*.bmp)");
    std::vector<KCONTROLMSG> shown = ControlLog(dialog.item(IDC_BITMAP), KBMP_LOADFILE);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, forest);
}

TEST(MiscDialog, DisplayBitmapShowsTheFileTheEntryNames)
{
    OpenDialog dialog(IDD_MISC, MiscDlgProc);
    SetWindowTextA(dialog.item(IDC_BITMAP_FILE), "C:\\pictures\\lake.bmp");
    dialog.command(IDC_DISPLAY_BITMAP, BN_CLICKED, dialog.item(IDC_DISPLAY_BITMAP));
    std::vector<KCONTROLMSG> shown = ControlLog(dialog.item(IDC_BITMAP), KBMP_LOADFILE);
    // The first load comes from opening the dialog and the second from the button. Changing the
    // entry's text must not load anything by itself.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_STREQ(shown[1].text, "C:\\pictures\\lake.bmp");
}

TEST(ModelessDialog, EachButtonPlacesItAtTheMainWindowAndItStaysOpen)
{
    // The codes combine as bits: left 1 and right 2 make the horizontal centre 3, top 4 and bottom
    // 8 make the vertical centre 12, and all four make the centre 15.
    struct Case
    {
        int button;
        UINT code;
    } cases[] = {{IDC_POS_CENTER, 15}, {IDC_POS_VCENTER, 12}, {IDC_POS_HCENTER, 3}, {IDC_POS_TOP, 4},
                 {IDC_POS_BOTTOM, 8},  {IDC_POS_LEFT, 1},     {IDC_POS_RIGHT, 2}};
    auto lastPosition = SharedEntry<PFN_KdTestLastPosition>("KdTestLastPosition");
    OpenDialog dialog(IDD_MODELESS, ModelessDlgProc);
    EXPECT_EQ(WindowText(dialog.window()), "Modeless/PositionWindow");
    for (const Case& c : cases) {
        SendMessageA(dialog.item(c.button), BM_CLICK, 0, 0);
        // Cleared for each button, so values left from the previous one cannot satisfy the checks.
        KPOSITIONCALL call = {};
        ASSERT_TRUE(lastPosition(&call));
        EXPECT_EQ(call.hwnd, dialog.window());
        EXPECT_EQ(call.hwndReference, g_mainWindow);
        EXPECT_EQ(call.code, c.code) << "button " << c.button;
        EXPECT_EQ(call.reserved, 1);
        EXPECT_TRUE(IsWindow(dialog.window()));
    }
    // The dialog is already gone when the OpenDialog object is destroyed, and its destructor then
    // sends no cancel command.
    SendMessageA(dialog.item(IDOK), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindow(dialog.window())) << "OK ends it";
}

TEST(AboutDialog, NamesTheSampleAndItsVersion)
{
    OpenDialog dialog(IDD_ABOUT, AboutDlgProc);
    EXPECT_EQ(WindowText(dialog.window()), "About Custom Control Sample");
    EXPECT_EQ(WindowText(dialog.item(IDC_ABOUT_NAME)), "Custom Control Sample");
    EXPECT_EQ(WindowText(dialog.item(IDC_ABOUT_VERSION)), "Version 7.0");
}
}
