#include "lx_page.h"

#include "resource.h"

void CLXPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_FILTER_ROWS, m_lstCodes);
    DDX_Text(exchange, IDC_UPDATE_INTERVAL, m_nInterval);
    DDX_Check(exchange, IDC_VIEW_INVALID, m_bViewInvalid);
}

void CLXPage::Refresh(int)
{
}

void CLXPage::Apply()
{
}
