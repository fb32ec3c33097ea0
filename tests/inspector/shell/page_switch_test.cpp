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

// The user typed into the interval edit, which still has the focus.
HWND TypeIntoFocusedInterval(CLXPage& page, const char* text)
{
    HWND interval = page.GetDlgItem(IDC_UPDATE_INTERVAL);
    SetFocus(interval);
    EXPECT_EQ(GetFocus(), interval);
    SetWindowTextA(interval, text);
    return interval;
}

TEST_F(PageSwitch, EachRefusedSwitchFromTheFocusedIntervalShowsOneBox)
{
    OpenWindow();
    ASSERT_TRUE(sheet().SetActivePage(PAGE_LX));
    HWND interval = TypeIntoFocusedInterval(m_window->lxPage, "30");
    SetFocus(m_window->lxPage.GetDlgItem(IDC_FILTER_ROWS));
    ASSERT_EQ(sheet().m_nUpdateInterval, 30);

    TypeIntoFocusedInterval(m_window->lxPage, "often");
    for (int attempt = 0; attempt < 2; ++attempt) {
        BoxCatcher boxes;
        sheet().SetActivePage(PAGE_INFO);
        PumpMessages();
        EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"PAGIRO", "Please enter an integer."}})) << attempt;
        EXPECT_EQ(sheet().GetActiveIndex(), PAGE_LX) << attempt;
        EXPECT_EQ(GetFocus(), interval) << attempt;
        char text[16] = "";
        GetWindowTextA(interval, text, sizeof text);
        EXPECT_STREQ(text, "often") << "the typed text stays";
        EXPECT_EQ(sheet().m_nUpdateInterval, 30) << attempt;
    }
}

TEST_F(PageSwitch, TheFocusedIntervalAtTheEndIsStoredWhenValidAndOtherwiseLeftWithoutABox)
{
    struct Case
    {
        const char* typed;
        DWORD stored;
    };
    const Case cases[] = {{"45", 45}, {"often", 30}};
    for (const Case& c : cases) {
        OpenWindow();
        ASSERT_TRUE(sheet().SetActivePage(PAGE_LX));
        TypeIntoFocusedInterval(m_window->lxPage, "30");
        SetFocus(m_window->lxPage.GetDlgItem(IDC_FILTER_ROWS));
        TypeIntoFocusedInterval(m_window->lxPage, c.typed);
        {
            BoxCatcher boxes;
            CloseWindow();
            EXPECT_TRUE(boxes.boxes().empty()) << c.typed;
        }
        EXPECT_EQ(StoredDword("Settings", "Update Interval"), c.stored) << c.typed;
    }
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
