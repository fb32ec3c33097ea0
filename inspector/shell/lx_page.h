#pragma once
// Page 3: which codes or record types the Codes page lists, and the
// interval of the automatic refresh.
#include "framework/controls.h"
#include "framework/property_sheet.h"
#include "inspector/docformat/decoder_types.h"
#include "inspector/graphics/filter_row.h"

class CTabSheet;

// The document table: one row per class of code, then an empty row.
constexpr int CODE_FILTER_ROW_COUNT = 22;
extern const FilterRow g_codeFilterRows[CODE_FILTER_ROW_COUNT + 1];

// The rows the page shows for a file type; NULL when no file is open.
const FilterRow* FilterTableFor(BYTE fileType);
// A row is selected when the masks share a bit with it.
bool RowIncluded(const FilterRow& row, const FilterMasks& masks);
// The OR of the rows' bits; row numbers outside the table count for nothing.
FilterMasks MasksOfRows(const FilterRow* table, const int* rows, int count);

class CLXPage : public CPropertyPage
{
public:
    CLXPage() : CPropertyPage(IDD) {}
    enum { IDD = 132 };

    // Fills the list from the sheet's masks; the flags are not looked at.
    void Refresh(int flags);
    // The list's selection into the sheet's masks; the Codes page follows a change.
    void Apply();
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnDestroy() override;

    void OnKillfocusInterval();
    void OnSelectAll();
    void OnClearAll();
    void OnKillfocusCodes();

    CListBox m_lstCodes;
    int m_nInterval = 60;
    BOOL m_bViewInvalid = FALSE;
    CTabSheet* m_pSheet = nullptr;

private:
    // The sheet's masks for the open file's kind; NULL when no file is open.
    FilterMasks* MasksOfOpenFile() const;

    DECLARE_MESSAGE_MAP()
};
