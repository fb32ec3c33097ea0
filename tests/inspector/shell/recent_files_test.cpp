/*
 * Checks the recent-files list by itself, in the profile and in the "&File" menu. A CMruList reads
 * the entries File_1, File_2 and so on when it is built and writes them back when it is destroyed,
 * so the tests store text before building one and look at the profile after its scope ends.
 * UpdateMenu turns the list into menu items with ids counted from ID_FILE_MRU_FIRST, and GetPath
 * leads from such an id back to a path.
 */
#include "shell_fixture.h"

#include "tests/support/box_catcher.h"
#include "inspector/shell/resource.h"

#include <list>

namespace {
using RecentFiles = ShellTest;

std::vector<std::string> Paths(const CMruList& mru)
{
    std::vector<std::string> paths;
    for (const CString& path : mru.m_list)
        paths.push_back(path.str());
    return paths;
}

std::string StoredText(LPCSTR entry)
{
    return TestApp().GetProfileString("Recent Files", entry, "<none>").str();
}

void StoreText(LPCSTR entry, const std::string& text)
{
    StoreValue("Recent Files", entry, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

// The "&File" popup as the resource builds it.
HMENU FilePopup()
{
    HMENU bar = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_SHEET_MENU));
    HMENU file = GetSubMenu(bar, 0);
    // DestroyMenu also destroys the submenus still attached, so the popup is taken off the bar
    // first. The caller then owns it.
    RemoveMenu(bar, 0, MF_BYPOSITION);
    DestroyMenu(bar);
    return file;
}

std::vector<std::pair<UINT, std::string>> Items(HMENU popup)
{
    std::vector<std::pair<UINT, std::string>> items;
    for (int i = 0; i < GetMenuItemCount(popup); i++) {
        char text[600] = "";
        GetMenuStringA(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        // GetMenuItemID gives 0 for a separator, which is how a test recognises one.
        items.push_back({GetMenuItemID(popup, i), text});
    }
    return items;
}

TEST_F(RecentFiles, NewestFirstWithoutDuplicates)
{
    CMruList mru;
    mru.Add("C:\\A.LXD");
    mru.Add("C:\\B.LXD");
    mru.Add("C:\\A.LXD");
    mru.Add("");
    EXPECT_EQ(Paths(mru), (std::vector<std::string>{"C:\\A.LXD", "C:\\B.LXD"}));
    // Paths are compared with their case, so this spelling becomes an entry of its own.
    mru.Add("c:\\a.lxd");
    EXPECT_EQ(Paths(mru), (std::vector<std::string>{"c:\\a.lxd", "C:\\A.LXD", "C:\\B.LXD"}));
}

TEST_F(RecentFiles, KeepsNineAndDropsTheOldest)
{
    CMruList mru;
    for (int i = 1; i <= 10; i++)
        mru.Add(("C:\\F" + std::to_string(i) + ".LXD").c_str());
    ASSERT_EQ(mru.m_list.size(), 9u);
    EXPECT_EQ(mru.m_list.front().str(), "C:\\F10.LXD");
    EXPECT_EQ(mru.m_list.back().str(), "C:\\F2.LXD");
}

TEST_F(RecentFiles, ASavedListReplacesALongerOne)
{
    {
        CMruList mru;
        for (int i = 1; i <= 5; i++)
            mru.Add(("C:\\F" + std::to_string(i) + ".LXD").c_str());
    }
    EXPECT_EQ(StoredText("File_1"), "C:\\F5.LXD");
    EXPECT_EQ(StoredText("File_5"), "C:\\F1.LXD");
    {
        // Loads the five entries just written. Cutting the list to F5, F4 and F3 makes the second
        // save remove File_4 and File_5.
        CMruList mru;
        EXPECT_EQ(mru.m_list.size(), 5u);
        mru.m_list.resize(3);
    }
    EXPECT_EQ(StoredText("File_1"), "C:\\F5.LXD");
    EXPECT_EQ(StoredText("File_3"), "C:\\F3.LXD");
    EXPECT_EQ(StoredText("File_4"), "<none>");
    EXPECT_EQ(StoredText("File_5"), "<none>");
}

TEST_F(RecentFiles, LoadingStopsAtAGapAndSkipsOverlongValues)
{
    StoreText("File_1", "C:\\ONE.LXD");
    // The overlong File_2 is passed over and File_3 still loads, but the missing File_4 ends the
    // loading before File_5.
    StoreText("File_2", std::string(400, 'x'));
    StoreText("File_3", "C:\\THREE.LXD");
    StoreText("File_5", "C:\\FIVE.LXD");
    CMruList mru;
    EXPECT_EQ(Paths(mru), (std::vector<std::string>{"C:\\ONE.LXD", "C:\\THREE.LXD"}));
}

TEST_F(RecentFiles, MenuItemsTakeThePlaceholdersPlace)
{
    HMENU popup = FilePopup();
    CMenu menu;
    menu.Attach(popup);
    {
        CMruList empty;
        empty.UpdateMenu(&menu);
        auto items = Items(popup);
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items.back().first, 0u);  // ends with the separator
    }
    CMruList mru;
    mru.Add("C:\\B.LXD");
    mru.Add("C:\\A.LXD");
    // Found once, the place is kept although the placeholder is gone.
    mru.m_nMenuPos = 0;
    // Updating with the empty list has removed the placeholder, so a new one is appended at index
    // 4 for the search to find.
    menu.InsertMenu(static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FIRST, "Recent File");
    mru.UpdateMenu(&menu);
    mru.Add("C:\\R&D.LXD");
    mru.UpdateMenu(&menu);
    auto items = Items(popup);
    // The second update replaces the two earlier items instead of adding to them: 4 + 3 = 7. The &
    // in a path is doubled, as a single one would mark the access key.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[4], (std::pair<UINT, std::string>{ID_FILE_MRU_FIRST, "&1. C:\\R&&D.LXD"}));
    EXPECT_EQ(items[5], (std::pair<UINT, std::string>{ID_FILE_MRU_FIRST + 1, "&2. C:\\A.LXD"}));
    EXPECT_EQ(items[6], (std::pair<UINT, std::string>{ID_FILE_MRU_FIRST + 2, "&3. C:\\B.LXD"}));
    mru.m_list.clear();
}

TEST_F(RecentFiles, PathsOfCommandIds)
{
    CMruList mru;
    mru.Add("C:\\B.LXD");
    mru.Add("C:\\A.LXD");
    CString path;
    EXPECT_TRUE(mru.GetPath(ID_FILE_MRU_FIRST + 1, path));
    EXPECT_EQ(path.str(), "C:\\B.LXD");
    // The list is A, B: the first id plus 1 is B, and plus 2 lies past the end.
    EXPECT_FALSE(mru.GetPath(ID_FILE_MRU_FIRST + 2, path));
    mru.m_list.clear();
}

TEST_F(RecentFiles, AGoneFileShowsTheOpenErrorAndStaysListed)
{
    // Stored before OpenWindow, so that the sheet's own list finds it when it loads.
    StoreText("File_1", "C:\\gone\\MISSING.LXD");
    OpenWindow();
    BoxCatcher boxes;
    sheet().SendMessage(WM_COMMAND, ID_FILE_MRU_FIRST);
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"Error", "File open failed."}}));
    EXPECT_EQ(Paths(sheet().m_mru), (std::vector<std::string>{"C:\\gone\\MISSING.LXD"}));
    HMENU file = GetSubMenu(sheet().GetMenu(), 0);
    sheet().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    char text[300] = "";
    GetMenuStringA(file, ID_FILE_MRU_FIRST, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&1. C:\\gone\\MISSING.LXD");
}
}
