#include "info_page.h"

#include "resource.h"

void CInfoPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_CLASS_ID, m_stcClassId);
    DDX_Control(exchange, IDC_STORAGE_TREE, m_tree);
    DDX_Control(exchange, IDC_GENERAL_LIST, m_lstGeneral);
}

void CInfoPage::Refresh(int)
{
}
