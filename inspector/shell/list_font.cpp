/*
 * Measures the font on the first list's context and gives each list that font and the resulting
 * line height, so the lists must not be empty.
 */
#include "list_font.h"

void SetDumpListFont(CFont& font, std::initializer_list<CListBox*> lists)
{
    TEXTMETRICA metrics = {};
    {
        CClientDC dc((*lists.begin())->m_hWnd);
        HGDIOBJ old = dc.SelectObject(&font);
        dc.GetTextMetrics(&metrics);
        dc.SelectObject(old);
    }
    UINT height = static_cast<UINT>(metrics.tmHeight + metrics.tmExternalLeading);
    for (CListBox* list : lists) {
        list->SetFont(font);
        list->SetItemHeight(0, height);
    }
}
