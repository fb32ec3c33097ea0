#pragma once
// An in-memory dialog template for CreateDialogIndirectParam: the form
// alone, with the dialog font. Its items are created as the dialog's child
// windows at their pixels, once the dialog exists (CreateItems, from
// WM_INITDIALOG, so the dialog still gives the first of them the focus).
#include "forms/pixel_layout.h"

#include <windows.h>

#include <string>
#include <vector>

namespace forms {

class DialogTemplate
{
public:
    // client: the client area's size (its left and top are not used).
    DialogTemplate(DWORD style, DWORD exStyle, const std::string& caption, const Bounds& client);

    void AddItem(const std::string& className, const std::string& text, DWORD style, DWORD exStyle,
                 const Bounds& bounds, WORD id);
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

    // Sizes the dialog's client area, then creates the items in the order
    // added (the tab order), at their bounds scaled to dpi, in the dialog's
    // font. The dialog keeps its top left corner.
    void CreateItems(HWND dialog, int dpi) const;

private:
    void AddDword(DWORD value);
    void AddText(const std::string& text);

    struct Item
    {
        std::string className;
        std::string text;
        DWORD style;
        DWORD exStyle;
        Bounds bounds;
        WORD id;
    };

    std::vector<WORD> m_words;
    Bounds m_client;
    std::vector<Item> m_items;
};

}
