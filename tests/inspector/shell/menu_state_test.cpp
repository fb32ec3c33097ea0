#include "shell_fixture.h"

#include "inspector/shell/resource.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/support/temp_file.h"

namespace {
using MenuState = ShellTest;

bool Grayed(UINT state)
{
    return (state & MF_GRAYED) != 0;
}

TEST_F(MenuState, CloseAndPrintFollowTheOpenFile)
{
    TempFile file;
    file.write(DocumentBuilder().build());
    OpenWindow();
    EXPECT_TRUE(Grayed(FileMenuState(ID_FILE_CLOSE)));
    EXPECT_TRUE(Grayed(FileMenuState(ID_FILE_PRINT)));
    EXPECT_FALSE(Grayed(FileMenuState(ID_FILE_OPEN)));

    sheet().OpenFile(file.path().c_str());
    EXPECT_FALSE(Grayed(FileMenuState(ID_FILE_CLOSE)));
    EXPECT_FALSE(Grayed(FileMenuState(ID_FILE_PRINT)));
    // The recent item that opening added is enabled.
    EXPECT_FALSE(Grayed(FileMenuState(ID_FILE_MRU_FIRST)));
}

TEST_F(MenuState, CheckCorruptionIsAlwaysGray)
{
    OpenWindow();
    HMENU tools = GetSubMenu(sheet().GetMenu(), 2);
    sheet().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(tools), 2);
    EXPECT_TRUE(Grayed(GetMenuState(tools, ID_CHECK_CORRUPTION, MF_BYCOMMAND)));
    HMENU help = GetSubMenu(sheet().GetMenu(), 3);
    sheet().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(help), 3);
    EXPECT_FALSE(Grayed(GetMenuState(help, ID_APP_ABOUT, MF_BYCOMMAND)));
}

TEST_F(MenuState, TheWindowCannotBeMaximized)
{
    OpenWindow();
    HMENU system = GetSystemMenu(sheet().m_hWnd, FALSE);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(GetMenuState(system, SC_MAXIMIZE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_EQ(GetMenuState(system, SC_RESTORE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_NE(GetMenuState(system, SC_CLOSE, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_TRUE(sheet().GetStyle() & WS_MINIMIZEBOX);
    EXPECT_TRUE(sheet().GetStyle() & WS_SYSMENU);
}

TEST_F(MenuState, TheMenuBarHasTheFourPopupsAndTheIcon)
{
    OpenWindow();
    HMENU bar = sheet().GetMenu();
    ASSERT_EQ(GetMenuItemCount(bar), 4);
    const char* names[] = {"&File", "&View", "&LX Tools", "&Help"};
    for (int i = 0; i < 4; i++) {
        char text[32] = "";
        GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, names[i]);
    }
    EXPECT_NE(GetClassLongPtrA(sheet().m_hWnd, GCLP_HICON), 0);
}
}
