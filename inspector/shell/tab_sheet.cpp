/*
 * Runs the main window, a property sheet with a menu bar, and holds the open document, its header
 * and the settings the pages share. OpenFile and CloseFile change the document and then call
 * RefreshAll, upon which the pages read the new state back from the sheet. Settings are loaded at
 * creation, before a command-line file opens, and saved at destruction, after the file has closed.
 * Menu items get their state each time a popup opens.
 */
#include "tab_sheet.h"

#include "codes_page.h"
#include "corruption_page.h"
#include "info_page.h"
#include "lx_page.h"
#include "prefix_page.h"
#include "resource.h"
#include "window_title.h"
#include "framework/common_dialogs.h"
#include "inspector/docformat/document_open.h"
#include "inspector/graphics/read_ahead.h"
#include "inspector/seam/doc_file.h"

BEGIN_MESSAGE_MAP(CTabSheet, CPropertySheet)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_CLOSE, CloseFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_CLOSE, OnUpdateFileOpen)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateFileOpen)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FIRST, OnUpdateRecentFile)
    ON_COMMAND_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, OnRecentFile)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_VIEW_FONT, OnViewFont)
    ON_COMMAND(ID_UPDATE_NOW, OnUpdateNow)
    ON_UPDATE_COMMAND_UI(ID_AUTO_UPDATE, OnUpdateAutoUpdate)
    ON_COMMAND(ID_AUTO_UPDATE, OnAutoUpdate)
END_MESSAGE_MAP()

int CTabSheet::OnCreate(LPCREATESTRUCTA createStruct)
{
    if (CPropertySheet::OnCreate(createStruct) == -1)
        return -1;
    LoadSettings();
    m_bAutoUpdate = FALSE;

    CMenu menu;
    menu.LoadMenu(IDR_SHEET_MENU);
    // The window destroys its menu along with itself, so the wrapper gives up the handle instead
    // of destroying it when this function ends.
    SetMenu(menu.Detach());
    SetClassLongPtrA(m_hWnd, GCLP_HICON,
                     reinterpret_cast<LONG_PTR>(LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAINFRAME))));

    ModifyStyle(0, WS_SYSMENU | WS_MINIMIZEBOX);
    HMENU systemMenu = GetSystemMenu(FALSE);
    RemoveMenu(systemMenu, SC_MAXIMIZE, MF_BYCOMMAND);
    RemoveMenu(systemMenu, SC_RESTORE, MF_BYCOMMAND);

    LoadListFont();
    return 0;
}

BOOL CTabSheet::OnInitDialog()
{
    CPropertySheet::OnInitDialog();

    // The menu bar took its height from the client area: give it back, and
    // move the buttons down with the bottom edge they were laid out against.
    int menuHeight = GetSystemMetrics(SM_CYMENU);
    WINDOWPLACEMENT placement;
    GetWindowPlacement(&placement);
    placement.rcNormalPosition.bottom += menuHeight;
    // Still hidden: the sheet shows itself once set up, after the command-line
    // file has opened (a refused one's box must not stand over an empty sheet).
    placement.showCmd = SW_HIDE;
    SetWindowPlacement(&placement);
    for (int id : {IDOK, IDCANCEL, IDC_SHEET_APPLY, IDHELP}) {
        RECT rect = ChildRect(id);
        ::SetWindowPos(GetDlgItem(id), nullptr, rect.left, rect.top + menuHeight, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
    }

    // The hidden Help button holds the rightmost slot; where comctl32 leaves
    // it outside the window (Wine), the Apply button's slot is the rightmost.
    RECT client;
    GetClientRect(&client);
    RECT slot = ChildRect(IDHELP);
    if (slot.right > client.right)
        slot = ChildRect(IDC_SHEET_APPLY);

    ::DestroyWindow(GetDlgItem(IDC_SHEET_APPLY));
    CWindowHandle ok;
    ok.m_hWnd = GetDlgItem(IDOK);
    ok.EnableWindow(FALSE);
    ok.ShowWindow(SW_HIDE);
    ::DestroyWindow(GetDlgItem(IDHELP));

    CWindowHandle close;
    close.m_hWnd = GetDlgItem(IDCANCEL);
    close.SetWindowPos(nullptr, slot.left, slot.top, slot.right - slot.left, slot.bottom - slot.top,
                       SWP_NOZORDER | SWP_NOREDRAW);
    close.SetWindowText("&Close");

    RECT backRect = slot;
    // Moves the left edge to 10 and keeps size and height: a slot from 300 to 375 shifts by -290
    // and ends up from 10 to 85.
    OffsetRect(&backRect, 10 - slot.left, 0);
    m_btnBack.Create("Back", WS_CHILD | WS_VISIBLE | WS_DISABLED, backRect, m_hWnd, IDC_BACK);
    m_btnBack.SetFont(close.GetFont());

    if (!m_strFile.IsEmpty())
        OpenFile(m_strFile);
    return TRUE;
}

// Gives a control's rectangle in the sheet's client coordinates, the ones SetWindowPos expects for
// a child window.
RECT CTabSheet::ChildRect(int id) const
{
    RECT rect = {};
    ::GetWindowRect(GetDlgItem(id), &rect);
    ScreenToClient(&rect);
    return rect;
}

void CTabSheet::OnFileOpen()
{
    CFileDialog dialog(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_FILEMUSTEXIST,
                       "All Files (*.*)|*.*|Lexaro Documents (*.lxd)|*.lxd||", this);
    if (dialog.DoModal() == IDOK)
        OpenFile(dialog.GetPathName());
}

void CTabSheet::OpenFile(const CString& path)
{
    // The old file goes before the new one is tried, so a file that fails to open leaves the sheet
    // with none.
    if (m_pDoc != nullptr)
        CloseFile();
    m_pDoc = OpenDocument(path, &m_header);
    if (m_pDoc == nullptr) {
        // The LX page tells an open file by its type, not by m_pDoc, so no type may remain from a
        // failed open.
        m_header.fileType = 0;
        return;
    }
    // Attached before RefreshAll makes the pages read the document; CloseFile detaches it before
    // closing the document.
    if (m_header.fileType == FILETYPE_GRAPHICS)
        AttachReadAhead(m_pDoc);
    UpdateTitle(&path);
    // Reached only after a successful open, so a refused path does not enter the recent list.
    m_mru.Add(path);
    RefreshAll(REFRESH_DOCUMENT);
}

void CTabSheet::CloseFile()
{
    if (m_pDoc != nullptr) {
        // Has to come first: Apply picks its table and masks by the file type, and may refresh the
        // Codes page from the document that is still open.
        m_pLXPage->Apply();
        if (m_header.fileType == FILETYPE_GRAPHICS)
            DetachReadAhead(m_pDoc);
        CloseDocument(m_pDoc);
        // Pointer and type are cleared before the refresh, so that the pages find no file and
        // empty themselves.
        m_pDoc = nullptr;
        m_header.fileType = 0;
        RefreshAll(REFRESH_DOCUMENT);
    }
    UpdateTitle(nullptr);
    // The remembered places belong to the lines of the file just closed.
    ClearBackHistory();
}

void CTabSheet::UpdateTitle(const CString* path)
{
    CString caption;
    caption.LoadString(IDS_APP_TITLE);
    // The title is also built with no file open, so the pointer is tested before the document is
    // asked.
    bool compound = m_pDoc != nullptr && IsCompoundDoc(m_pDoc);
    SetWindowText(BuildWindowTitle(caption, path, m_header.fileType, compound));
}

// The Info, Prefix and LX pages ignore this until their windows exist, and catch up in their own
// OnInitDialog.
void CTabSheet::RefreshAll(int flags)
{
    m_pInfoPage->Refresh(flags);
    m_pPrefixPage->Refresh(flags);
    m_pCodesPage->Refresh(flags);
    m_pLXPage->Refresh(flags);
    m_pCorruptionPage->Refresh(flags);
}

void CTabSheet::ClearBackHistory()
{
    m_backHistory.clear();
    m_btnBack.EnableWindow(FALSE);
}

void CTabSheet::OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu)
{
    CPropertySheet::OnInitMenuPopup(popup, index, sysMenu);
    if (sysMenu)
        return;
    // The index counts within the parent menu, so a nested popup can also be at 0; comparing the
    // handle makes sure this is the first menu of the bar.
    if (index == 0 && popup->m_hMenu == ::GetSubMenu(GetMenu(), 0))
        m_mru.UpdateMenu(popup);
    // Runs after the recent items have been rebuilt, so that the new items get their state as
    // well.
    UpdateMenuPopup(this, popup->m_hMenu);
}

BOOL CTabSheet::OnEraseBkgnd(CDC* dc)
{
    BOOL erased = CPropertySheet::OnEraseBkgnd(dc);
    RECT client;
    GetClientRect(&client);
    // Drawn after the base class has erased the background, which would otherwise paint over the
    // line.
    dc->DrawEdge(&client, EDGE_ETCHED, BF_TOP);
    return erased;
}

void CTabSheet::OnDestroy()
{
    CPropertySheet::OnDestroy();
    // Closing first lets the LX page's last selection reach the stored masks.
    CloseFile();
    SaveSettings();
    delete m_pFont;
    m_pFont = nullptr;
}

void CTabSheet::OnAppAbout()
{
    CDialog about(IDD_ABOUTBOX, this);
    about.DoModal();
}

void CTabSheet::OnRecentFile(UINT id)
{
    // A copy, not a reference into the list: Add removes the matching entry before it puts the
    // path back at the front.
    CString path;
    if (m_mru.GetPath(id, path))
        OpenFile(path);
}

// Serves both the Close and the Print command, as each needs an open document.
void CTabSheet::OnUpdateFileOpen(CCmdUI* ui)
{
    ui->Enable(m_pDoc != nullptr);
}

void CTabSheet::OnUpdateRecentFile(CCmdUI* ui)
{
    ui->Enable(TRUE);
}
