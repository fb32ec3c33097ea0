#include "shell_fixture.h"

#include "tests/support/box_catcher.h"
#include "inspector/shell/resource.h"

namespace {
using PageSwitch = ShellTest;

TEST_F(PageSwitch, LeavingTheLXPageWithANonIntegerIntervalIsRefused)
{
    OpenWindow();
    ASSERT_TRUE(sheet().SetActivePage(PAGE_LX));
    EXPECT_EQ(sheet().GetActiveIndex(), PAGE_LX);
    HWND interval = m_window->lxPage.GetDlgItem(IDC_UPDATE_INTERVAL);
    char text[16] = "";
    GetWindowTextA(interval, text, sizeof text);
    EXPECT_STREQ(text, "60");

    SetWindowTextA(interval, "often");
    {
        BoxCatcher boxes;
        sheet().SetActivePage(PAGE_INFO);
        EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"PAGIRO", "Please enter an integer."}}));
    }
    EXPECT_EQ(sheet().GetActiveIndex(), PAGE_LX);

    SetWindowTextA(interval, "30");
    ASSERT_TRUE(sheet().SetActivePage(PAGE_INFO));
    EXPECT_EQ(sheet().GetActiveIndex(), PAGE_INFO);
    EXPECT_EQ(m_window->lxPage.m_nInterval, 30);
}

TEST_F(PageSwitch, PagesAreBoundToTheirControlsWhenFirstShown)
{
    OpenWindow();
    EXPECT_NE(m_window->infoPage.m_lstGeneral.m_hWnd, nullptr);
    EXPECT_EQ(m_window->codesPage.m_lstCodes.m_hWnd, nullptr);
    sheet().SetActivePage(PAGE_CODES);
    EXPECT_EQ(m_window->codesPage.m_lstCodes.m_hWnd, m_window->codesPage.GetDlgItem(IDC_CODE_LIST));
    EXPECT_EQ(m_window->codesPage.m_lstDetails.m_hWnd, m_window->codesPage.GetDlgItem(IDC_DETAIL_LIST));
    EXPECT_EQ(m_window->infoPage.m_tree.m_hWnd, m_window->infoPage.GetDlgItem(IDC_STORAGE_TREE));
    EXPECT_EQ(m_window->infoPage.m_stcClassId.m_hWnd, m_window->infoPage.GetDlgItem(IDC_CLASS_ID));
}
}
