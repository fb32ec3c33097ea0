/*
 * Runs the whole program as one modal sheet inside InitInstance, which returns FALSE because
 * nothing is left to run once the sheet has closed.
 */
#include "pagiro_app.h"

#include "inspector_window.h"
#include "resource.h"

#include <commctrl.h>

void InitInspectorControls()
{
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_TREEVIEW_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
}

BOOL CPagiroApp::InitInstance()
{
    Enable3dControlsStatic();
    // Must come before the window is built: the sheet's recent-file list reads the profile in its
    // constructor.
    SetRegistryKey("QDV");
    InitInspectorControls();
    CString caption;
    caption.LoadString(IDS_APP_TITLE);
    {
        InspectorWindow window(caption, m_lpCmdLine);
        m_pMainWnd = &window.sheet;
        window.sheet.DoModal();
        m_pMainWnd = nullptr;
    }
    return FALSE;
}
