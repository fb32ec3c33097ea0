/*
 * Paints one line of an owner-drawn list box. It reads the line's text and flag bits back from the
 * list, builds a temporary font when the flags ask for one, picks the colours and draws the text
 * after an indent measured from its leading spaces. The device context is borrowed from the draw
 * message, so its font and colours are put back before it is released.
 */
#include "dump_list_draw.h"

#include "framework/gdi.h"
#include "inspector/docformat/decoder_types.h"

#include <string>
#include <vector>

namespace {
std::string LineText(HWND list, UINT index)
{
    LRESULT length = SendMessageA(list, LB_GETTEXTLEN, index, 0);
    // LB_ERR is -1, so this one test covers a bad index as well as an empty line.
    if (length <= 0)
        return std::string();
    // The extra byte holds the terminator that LB_GETTEXT writes after the text.
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    LRESULT read = SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
    if (read <= 0 || read > length)
        return std::string();
    return std::string(buffer.data(), static_cast<size_t>(read));
}

// The base list's font, or the context's own when the list reports none.
bool BaseLogFont(HWND baseList, HDC dc, LOGFONTA* logFont)
{
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(baseList, WM_GETFONT, 0, 0));
    if (font == nullptr)
        font = GetCurrentObject(dc, OBJ_FONT);
    return font != nullptr && GetObjectA(font, sizeof *logFont, logFont) != 0;
}
}

void DrawDumpLine(const DRAWITEMSTRUCT* item, HWND baseList, const DumpListStyle& style)
{
    if (item->itemID == static_cast<UINT>(-1))
        return;  // an empty list drawing its focus
    CDC dc;
    dc.Attach(item->hDC);
    COLORREF oldText = dc.GetTextColor();
    COLORREF oldBack = dc.GetBkColor();

    std::string text = LineText(item->hwndItem, item->itemID);
    DWORD data = static_cast<DWORD>(SendMessageA(item->hwndItem, LB_GETITEMDATA, item->itemID, 0));
    bool link = (data & LINE_LINK) != 0;
    bool error = (data & LINE_ERROR) != 0;
    bool strike = style.strikeInvalidText && (data & LINE_INVALID_TEXT) != 0;

    CFont special;
    HGDIOBJ oldFont = nullptr;
    LOGFONTA logFont;
    if ((strike || link) && BaseLogFont(baseList, item->hDC, &logFont)) {
        logFont.lfStrikeOut = strike;
        logFont.lfUnderline = link;
        // If creation fails, oldFont stays null: the line is drawn in the context's present font
        // and nothing is restored at the end.
        if (special.CreateFontIndirect(&logFont))
            oldFont = dc.SelectObject(&special);
    }

    if (item->itemState & ODS_SELECTED) {
        dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
        dc.SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
    } else if (style.errorIsRed) {
        if (error)
            dc.SetTextColor(kErrorColour);
        // Tested after the error, so a line that is both ends up in the link colour.
        if (link)
            dc.SetTextColor(kLinkColour);
    } else if (link || error) {
        dc.SetTextColor(kLinkColour);
    }

    RECT rect = item->rcItem;
    size_t spaces = text.find_first_not_of(' ');
    if (spaces == std::string::npos)
        spaces = text.size();
    // For "  ab" spaces is 2: the rectangle moves right by the width of two blanks and the drawing
    // starts at "ab".
    if (spaces > 0) {
        SIZE extent;
        if (dc.GetTextExtentPoint32(text.c_str(), static_cast<int>(spaces), &extent))
            rect.left += extent.cx;
    }
    // No prefix processing: a '&' in a decoded line is text, not a mnemonic.
    dc.DrawText(text.c_str() + spaces, -1, &rect, DT_NOPREFIX);

    dc.SetTextColor(oldText);
    dc.SetBkColor(oldBack);
    // The special font must leave the context before its CFont is destroyed, since GDI does not
    // delete a font that is still selected.
    if (oldFont != nullptr)
        dc.SelectObject(oldFont);
    dc.Detach();
}
