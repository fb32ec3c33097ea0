#pragma once
// The main window: a property sheet with the five pages, its menu, the
// "Back" and "&Close" buttons. It owns what the pages share: the open file,
// the settings, the list font, the filter masks, the recent files and the
// back history, and it tells the pages to refresh.
#include "mru_list.h"
#include "framework/controls.h"
#include "framework/gdi.h"
#include "framework/property_sheet.h"
#include "inspector/docformat/decoder_types.h"

#include <vector>

class CInfoPage;
class CPrefixPage;
class CCodesPage;
class CLXPage;
class CCorruptionPage;

struct BackEntry
{
    int page;
    int index;
};

// The file the word processor saves to for a refresh: the temporary folder and "pagiro.lxd".
CString UpdateFilePath();

class CTabSheet : public CPropertySheet
{
public:
    explicit CTabSheet(LPCSTR caption) : CPropertySheet(caption, nullptr, 0) {}

    void OpenFile(const CString& path);
    void CloseFile();
    void UpdateTitle(const CString* path);
    void RefreshAll(int flags);
    void ClearBackHistory();
    // A double-click on a line that points elsewhere: note where the user
    // was, show the target and select it.
    void JumpTo(int fromPage, int fromIndex, DWORD itemData);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int OnCreate(LPCREATESTRUCTA createStruct) override;
    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu) override;

    void OnFileOpen();
    void OnAppAbout();
    void OnRecentFile(UINT id);
    void OnUpdateFileOpen(CCmdUI* ui);
    void OnUpdateRecentFile(CCmdUI* ui);

    void OnViewFont();
    void OnFilePrint();
    // The Codes page's detail of its selected line, as one print job on that context.
    void PrintCodeDetail(CDC& printer);
    void OnUpdateNow();
    // Asks the word processor to save its document to path; FALSE (after the box) when it did not.
    BOOL RequestSave(const CString& path);
    void OnAutoUpdate();
    void OnUpdateAutoUpdate(CCmdUI* ui);
    void OnTimer(UINT_PTR id) override;
    void StartUpdateTimer();
    void StopUpdateTimer();

    DocFile* m_pDoc = nullptr;
    PrefixHeader m_header = {};
    BOOL m_bHex = TRUE;
    CFont* m_pFont = nullptr;
    BOOL m_bAutoUpdate = FALSE;
    int m_nUpdateInterval = 60;
    UINT_PTR m_nTimerID = 0;
    CString m_strFile;
    FilterMasks m_codeMasks = FILTER_ALL;
    FilterMasks m_recordMasks = FILTER_ALL;
    CInfoPage* m_pInfoPage = nullptr;
    CPrefixPage* m_pPrefixPage = nullptr;
    CCodesPage* m_pCodesPage = nullptr;
    CLXPage* m_pLXPage = nullptr;
    CCorruptionPage* m_pCorruptionPage = nullptr;
    CMruList m_mru;
    CButton m_btnBack;
    std::vector<BackEntry> m_backHistory;

private:
    void LoadSettings();
    void SaveSettings() const;
    void LoadListFont();
    // A child's rectangle in client coordinates.
    RECT ChildRect(int id) const;
    // Activates the page and selects that line of its main list.
    void SelectOnPage(int page, int index);

    DECLARE_MESSAGE_MAP()
};
