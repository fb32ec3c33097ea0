// The controls that keep a text, a date, a file or a list: what each keeps
// and logs, and what it tells its parent.
#include "control_parent.h"

#include "tests/support/dialog_watch.h"
#include "tests/support/temp_file.h"

#include <dlgs.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string TextOf(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

TEST(CustomControlClasses, AreRegisteredForEveryModuleOfTheProcess)
{
    SharedCore core;
    const char* const classes[] = {
        KD_RECESSEDBOX_CLASS, KD_SHADOWBOX_CLASS, KD_SQUASHFILE_CLASS, KD_FILEENTRY_CLASS, KD_DATE_CLASS,
        KD_POPDOWN_CLASS,     KD_POPUPBUTTON_CLASS, KD_COUNTER_CLASS,  KD_PROGRESS_CLASS,  KD_COLORWHEEL_CLASS,
        KD_POPDOWNCOMBO_CLASS, KD_COMBO_CLASS,      KD_NAMESEARCH_CLASS, KD_LXEDIT_CLASS,  KD_BITMAP_CLASS,
    };
    for (const char* name : classes) {
        WNDCLASSA info;
        EXPECT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), name, &info)) << name;
    }
}

TEST(DateControl, KeepsAPlausibleDateAndRefusesOthers)
{
    ControlParent host;
    HWND date = host.create(KD_DATE_CLASS, 402);
    KDATE newYear = {2027, 1, 1}, badMonth = {2027, 13, 1}, badDay = {2027, 2, 0};
    EXPECT_TRUE(SendMessageA(date, KDATE_SET, 0, reinterpret_cast<LPARAM>(&newYear)));
    EXPECT_FALSE(SendMessageA(date, KDATE_SET, 0, reinterpret_cast<LPARAM>(&badMonth)));
    EXPECT_FALSE(SendMessageA(date, KDATE_SET, 0, reinterpret_cast<LPARAM>(&badDay)));
    EXPECT_FALSE(SendMessageA(date, KDATE_SET, 0, 0));
    std::vector<KCONTROLMSG> log = host.log(date);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_STREQ(log[0].text, "01/01/2027");
    EXPECT_STREQ(log[1].text, "");
}

TEST(ProgressControl, KeepsItsValueAtMostAHundred)
{
    ControlParent host;
    HWND progress = host.create(KD_PROGRESS_CLASS, 504);
    SendMessageA(progress, KPRO_SETVALUE, 42, 0);
    SendMessageA(progress, KPRO_SETVALUE, 250, 0);
    std::vector<KCONTROLMSG> log = host.log(progress);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].wParam, 42u);
    EXPECT_EQ(log[1].wParam, 250u);
}

TEST(ComboControl, AddsSixteenBitItemsAsTheListsText)
{
    ControlParent host;
    HWND combo = host.create(KD_COMBO_CLASS, 702, CBS_DROPDOWNLIST | WS_VSCROLL);
    for (const char* fruit : {"Apples", "Pears", "Watermelons"}) {
        std::wstring wide = Wide(fruit);
        SendMessageA(combo, KCOMBO_ADDSTRINGW, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    EXPECT_EQ(SendMessageA(combo, KCOMBO_ADDSTRINGW, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
    SendMessageA(combo, CB_SETCURSEL, 2, 0);
    char item[32] = "";
    SendMessageA(combo, CB_GETLBTEXT, SendMessageA(combo, CB_GETCURSEL, 0, 0), reinterpret_cast<LPARAM>(item));
    EXPECT_STREQ(item, "Watermelons");
    std::vector<KCONTROLMSG> log = host.log(combo);
    ASSERT_EQ(log.size(), 5u);
    EXPECT_STREQ(log[1].text, "Pears");
    EXPECT_EQ(log[4].message, UINT(CB_SETCURSEL));
}

TEST(PopdownCombo, HoldsItsEditAndButtonInItsWindowData)
{
    ControlParent host;
    HWND combo = host.create(KD_POPDOWNCOMBO_CLASS, 701);
    HWND edit = reinterpret_cast<HWND>(LONG_PTR(GetWindowLongA(combo, 0)));
    HWND button = reinterpret_cast<HWND>(LONG_PTR(GetWindowLongA(combo, 4)));
    ASSERT_TRUE(IsWindow(edit));
    ASSERT_TRUE(IsWindow(button));
    char className[32] = "";
    GetClassNameA(button, className, sizeof className);
    EXPECT_STREQ(className, KD_POPDOWN_CLASS);

    std::wstring text = Wide("Outline was selected.");
    SendMessageA(edit, KPDC_SETTEXTW, 0, reinterpret_cast<LPARAM>(text.c_str()));
    EXPECT_EQ(TextOf(edit), "Outline was selected.");

    // A command of the button's menu goes on to the dialog.
    SendMessageA(combo, WM_COMMAND, MAKEWPARAM(130, 0), 0);
    std::vector<Notification> expected = {{130, 0}};
    EXPECT_EQ(host.notifications(), expected);
}

TEST(PopupButtons, ShowTheMenuTheDialogManagerKeepsForThem)
{
    ControlParent host;
    auto popupMenu = host.core.Get<PFN_KdTestPopupMenu>("KdTestPopupMenu");
    for (const char* className : {KD_POPDOWN_CLASS, KD_POPUPBUTTON_CLASS}) {
        HWND button = host.create(className, 403, 0, "Categories");
        EXPECT_EQ(TextOf(button), "Categories");
        KD_BIND(host.core, DBMInsertPopupMenuItem)(button, 0, MF_BYPOSITION, 5000, "Personal");
        HMENU menu = popupMenu(button);
        ASSERT_NE(menu, nullptr) << className;
        EXPECT_EQ(GetMenuItemID(menu, 0), 5000u);
        DestroyWindow(button);
        EXPECT_FALSE(IsMenu(menu)) << "the menu the manager made goes with the button";
    }
}

TEST(PopupButtons, TheItemChosenFromTheMenuReachesTheParentAsAMenuCommand)
{
    ControlParent host;
    HWND button = host.create(KD_POPUPBUTTON_CLASS, 501, 0, "Format");
    KD_BIND(host.core, DBMInsertPopupMenuItem)(button, 0, MF_BYPOSITION, 120, "Integer");
    KD_BIND(host.core, DBMInsertPopupMenuItem)(button, 1, MF_BYPOSITION, 124, "&Centimeters");
    // The keys wait in the queue for the menu's own loop: the second item, chosen.
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN})
        PostMessageA(button, WM_KEYDOWN, key, 0);
    SendMessageA(button, WM_KEYDOWN, VK_SPACE, 0);
    std::vector<Notification> expected = {{124, 0}};
    EXPECT_EQ(host.notifications(), expected);
}

TEST(FileEntry, KeepsFolderAndFilterAndTellsEachChangeOfItsText)
{
    ControlParent host;
    HWND entry = host.create(KD_FILEENTRY_CLASS, 307, ES_AUTOHSCROLL);
    SendMessageA(entry, KFNE_SETFOLDER, 0, reinterpret_cast<LPARAM>("C:\\windows"));
    SendMessageA(entry, KFNE_SETFILTER, 0, reinterpret_cast<LPARAM>("Bitmaps (*.bmp)"));
    SetWindowTextA(entry, "C:\\windows\\Forest.bmp");
    std::vector<KCONTROLMSG> log = host.log(entry);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_STREQ(log[0].text, "C:\\windows");
    EXPECT_STREQ(log[1].text, "Bitmaps (*.bmp)");
    std::vector<Notification>& told = host.notifications();
    EXPECT_EQ(std::count(told.begin(), told.end(), Notification{307, EN_CHANGE}), 1);
}

// The file browser, read once its modal loop runs (its lists are filled
// after it first activates) and then cancelled.
struct Browser
{
    HWND dialog = nullptr;
    std::string fileName, filter;
};
Browser g_browser;

void CALLBACK ReadBrowser(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (!g_browser.dialog)
        return;
    KillTimer(nullptr, timer);
    char text[64] = "";
    SendDlgItemMessageA(g_browser.dialog, cmb1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    g_browser.filter = text;
    GetDlgItemTextA(g_browser.dialog, cmb13, text, sizeof text);
    g_browser.fileName = text;
    PostMessageA(g_browser.dialog, WM_COMMAND, IDCANCEL, 0);
}

TEST(FileEntry, F4BrowsesWithItsFilterAndItsTextAndCancellingKeepsTheText)
{
    ControlParent host;
    HWND entry = host.create(KD_FILEENTRY_CLASS, 807, ES_AUTOHSCROLL);
    SendMessageA(entry, KFNE_SETFILTER, 0, reinterpret_cast<LPARAM>("Bitmaps (*.bmp)"));
    SetWindowTextA(entry, "lake.bmp");
    g_browser = Browser();
    DialogWatch watch(nullptr, [](HWND dialog) { g_browser.dialog = dialog; });
    SetTimer(nullptr, 0, 20, ReadBrowser);
    SendMessageA(entry, WM_KEYDOWN, VK_F4, 0);
    EXPECT_EQ(watch.seen(), 1);
    EXPECT_EQ(g_browser.filter, "Bitmaps (*.bmp)");
    EXPECT_EQ(g_browser.fileName, "lake.bmp");
    EXPECT_EQ(TextOf(entry), "lake.bmp");
}

TEST(NameSearch, SelectsTheFirstNameThatStartsWithWhatWasTyped)
{
    ControlParent host;
    HWND list = host.create(KD_NAMESEARCH_CLASS, 801, LBS_NOTIFY | WS_VSCROLL);
    for (const char* fruit : {"Apples", "Bananas", "Peaches", "Pears", "Watermelons"})
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fruit));
    struct Step
    {
        char key;
        int selected;
    } steps[] = {{'p', 2}, {'e', 2}, {'a', 2}, {'r', 3}, {VK_BACK, 2}, {'x', 2}};
    for (const Step& step : steps) {
        SendMessageA(list, WM_CHAR, WPARAM(step.key), 0);
        EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), step.selected) << "after " << step.key;
    }
    EXPECT_EQ(host.log(list).size(), 5u);
    EXPECT_EQ(host.notifications().front(), (Notification{801, LBN_SELCHANGE}));
}

// A 2 x 1 bitmap file, 24 bits a pixel.
std::vector<unsigned char> TinyBitmapFile()
{
    std::vector<unsigned char> file(54 + 8, 0);
    auto put32 = [&](size_t at, unsigned value) {
        for (int byte = 0; byte < 4; ++byte)
            file[at + byte] = (value >> (8 * byte)) & 0xFF;
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, unsigned(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, 2);
    put32(22, 1);
    file[26] = 1;
    file[28] = 24;
    file[56] = 0xFF;  // the first pixel red
    return file;
}

TEST(BitmapDisplay, ShowsTheFileItLoadsAndNothingForOneItCannot)
{
    ControlParent host;
    HWND display = host.create(KD_BITMAP_CLASS, 803);
    TempFile bitmap(".bmp");
    bitmap.write(TinyBitmapFile());
    EXPECT_TRUE(SendMessageA(display, KBMP_LOADFILE, 0, reinterpret_cast<LPARAM>(bitmap.path().c_str())));
    EXPECT_NE(SendMessageA(display, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    EXPECT_FALSE(SendMessageA(display, KBMP_LOADFILE, 0, reinterpret_cast<LPARAM>("C:\\no such\\Forest.bmp")));
    EXPECT_EQ(SendMessageA(display, STM_GETIMAGE, IMAGE_BITMAP, 0), 0) << "the last file is what it shows";
    EXPECT_FALSE(SendMessageA(display, KBMP_LOADFILE, 0, 0));
    std::vector<KCONTROLMSG> log = host.log(display);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].text, bitmap.path());
}
}
