#include "page_driver.h"

#include "inspector/shell/resource.h"

void PageTest::OpenAndVisitPages()
{
    OpenWindow();
    for (int page : {PAGE_PREFIX, PAGE_CODES, PAGE_LX, PAGE_CORRUPTION, PAGE_INFO})
        ShowPage(page);
}

void PageTest::ShowPage(int page)
{
    ASSERT_TRUE(sheet().SetActivePage(page));
    PumpMessages();
    ASSERT_EQ(sheet().GetActiveIndex(), page);
}

void PageTest::DoubleClick(CListBox& list, int line)
{
    DoubleClickLine(list, line);
    PumpMessages();
}

void PageTest::PressBack()
{
    ASSERT_TRUE(BackEnabled());
    sheet().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BACK, BN_CLICKED),
                        reinterpret_cast<LPARAM>(sheet().m_btnBack.m_hWnd));
    PumpMessages();
}
