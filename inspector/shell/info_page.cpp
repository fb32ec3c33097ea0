/*
 * Fills a list with the header fields and a tree with the storages of the document the sheet
 * holds, and keeps the tree's pictures in step with its branches. Refresh does nothing until the
 * page has a window, so OnInitDialog calls it once the image list is in place. From then on each
 * document refresh clears both controls and fills them again from the sheet's m_pDoc.
 */
#include "info_page.h"

#include "resource.h"
#include "tab_sheet.h"
#include "inspector/docformat/document_open.h"
#include "inspector/docformat/storage_tree.h"

namespace {
// The tree's pictures: a closed storage or stream, the same opened, a line of data.
constexpr int IMAGE_CLOSED = 0;
constexpr int IMAGE_OPENED = 1;
}

BEGIN_MESSAGE_MAP(CInfoPage, CPropertyPage)
    ON_NOTIFY(TVN_ITEMEXPANDED, IDC_STORAGE_TREE, OnItemExpanded)
END_MESSAGE_MAP()

void CInfoPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_CLASS_ID, m_stcClassId);
    DDX_Control(exchange, IDC_STORAGE_TREE, m_tree);
    DDX_Control(exchange, IDC_GENERAL_LIST, m_lstGeneral);
}

BOOL CInfoPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // A tree control does not destroy its image list, so the page owns it and deletes it in its
    // destructor.
    m_pImageList = new CImageList;
    m_pImageList->Create(IDB_TREE_IMAGES, 16, 3, CLR_NONE);
    m_tree.SetImageList(*m_pImageList, TVSIL_NORMAL);
    Refresh(255);
    return TRUE;
}

void CInfoPage::Refresh(int flags)
{
    if (m_hWnd == nullptr)
        return;
    // The sheet's font is null when no usable one is stored; the controls then keep the font they
    // have.
    if ((flags & REFRESH_FONT) && m_pSheet->m_pFont != nullptr) {
        m_lstGeneral.SetFont(*m_pSheet->m_pFont);
        m_tree.SetFont(*m_pSheet->m_pFont);
    }
    if (!(flags & REFRESH_DOCUMENT))
        return;

    m_lstGeneral.ResetContent();
    m_tree.DeleteAllItems();
    DocFile* doc = m_pSheet->m_pDoc;
    if (doc == nullptr) {
        // The class-id label keeps the last file's text: only a file's storage label replaces it.
        m_lstGeneral.AddString("No File Open");
        return;
    }
    m_lstGeneral.SetRedraw(FALSE);
    ListHeaderFields(doc, m_lstGeneral);
    m_lstGeneral.SetRedraw(TRUE);
    std::string label = StorageLabel(doc, &m_pSheet->m_header);
    if (!label.empty())
        m_stcClassId.SetWindowText(label.c_str());
    m_tree.SetRedraw(FALSE);
    ListStorageTree(doc, m_tree);
    m_tree.SetRedraw(TRUE);
}

void CInfoPage::OnItemExpanded(NMHDR* header, LRESULT* result)
{
    const NMTREEVIEWA* change = reinterpret_cast<const NMTREEVIEWA*>(header);
    HTREEITEM item = change->itemNew.hItem;
    int image = 0;
    int selectedImage = 0;
    if (m_tree.GetItemImage(item, image, selectedImage)) {
        // Only pictures 0 and 1 are swapped: expanding an item with picture 0 gives it 1, selected
        // or not, while a data line with picture 2 matches neither test and keeps it.
        if (change->action == TVE_EXPAND && image == IMAGE_CLOSED)
            m_tree.SetItemImage(item, IMAGE_OPENED, IMAGE_OPENED);
        else if (change->action == TVE_COLLAPSE && image == IMAGE_OPENED)
            m_tree.SetItemImage(item, IMAGE_CLOSED, IMAGE_CLOSED);
    }
    *result = 0;
}
