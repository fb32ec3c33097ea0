#pragma once
// Page 2: every code of the document area (or record of a graphics file)
// and the selected one's details.
#include "link_follower.h"
#include "framework/controls.h"
#include "framework/property_sheet.h"
#include "inspector/docformat/decoder_types.h"

class CTabSheet;

class CCodesPage : public CPropertyPage
{
public:
    // "&Filter Codes" is kept in the profile from one run to the next.
    CCodesPage();
    ~CCodesPage() override;
    enum { IDD = 131 };

    void Refresh(int flags);
    void RefreshContents(int flags);
    // Selects that line of the codes list and shows its details.
    void SelectLine(int index);
    // The first line of the codes list at or past a file offset; -1 when none is.
    int FirstLineAtOrAfter(DWORD offset) const;
    void OnSelchangeCodes();
    void OnHexDisplay();
    void OnFilterCodes();
    void OnDblclkDetails();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* exchange) override;
    void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT item) override;

    CListBox m_lstDetails;
    CListBox m_lstCodes;
    BOOL m_bHex = FALSE;
    BOOL m_bFilterCodes = FALSE;
    CTabSheet* m_pSheet = nullptr;
    LinkFollower m_followLink;

private:
    void ApplyListFont();
    void ListLines();
    // The detail of the line with that item data, in the page's mode, into the details list.
    void DumpLine(DWORD itemData);
    // Selects the first line at or past the file offset and scrolls it to the middle.
    void SelectOffset(DWORD offset);
    DumpMode Mode() const { return m_bHex ? DUMP_HEX : DUMP_FORMATTED; }

    DECLARE_MESSAGE_MAP()
};
