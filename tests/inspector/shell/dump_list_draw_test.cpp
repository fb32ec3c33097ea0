/*
 * Checks how pages paint the lines of their owner-drawn lists by looking at pixels instead of at
 * the calls made. A test puts a line with chosen item data into a real list, then LineCanvas sends
 * the list's page a WM_DRAWITEM aimed at a bitmap in memory. The bitmap is scanned into a Drawn,
 * which holds the ink colours, any long horizontal strokes and the painted columns. The expected
 * widths are measured in the list's own font, so they follow whatever font the list has.
 */
#include "shell_fixture.h"

#include "inspector/shell/dump_list_draw.h"
#include "framework/gdi.h"

#include <algorithm>

namespace {
using DumpListDrawing = ShellTest;

// A pixel that still has this colour after drawing counts as unpainted.
const DWORD kGrey = 0x808080;  // what the bitmap holds before a line is drawn
const int kWidth = 2400;
const int kHeight = 24;

// What one drawn line looks like, read from the pixels.
struct Drawn
{
    bool blueInk = false;
    bool redInk = false;
    bool underline = false;
    bool strikeOut = false;
    int left = -1;   // first painted column
    int right = -1;  // last painted column
};

// A COLORREF keeps red in its lowest byte, a 32-bit DIB pixel keeps blue there. RGB(255, 0, 0) is
// 0x0000FF and becomes 0xFF0000.
DWORD AsDibPixel(COLORREF colour)
{
    return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

// Owns a memory context and a DIB section whose pixels can be read straight through m_pixels. The
// bitmap stays selected for the canvas's whole life, so one canvas can draw many lines in turn.
class LineCanvas
{
public:
    LineCanvas()
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kWidth;
        // A negative height makes the bitmap top-down: row 0 is the top one, and pixel (x, y) is
        // at y * kWidth + x. With 32 bits a pixel the rows need no padding.
        info.bmiHeader.biHeight = -kHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_pixels), nullptr, 0);
        m_old = SelectObject(m_dc, m_bitmap);
    }
    ~LineCanvas()
    {
        // The old bitmap goes back first, because a bitmap can't be deleted while it is selected
        // into a context.
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }

    // Sends the page the WM_DRAWITEM its list would have it draw.
    Drawn Draw(HWND page, HWND list, int index, bool selected, COLORREF cellColour)
    {
        // Clears what the previous line left, so that each result describes one line only.
        std::fill(m_pixels, m_pixels + kWidth * kHeight, kGrey);
        // A list box hands its owner a context with the list's font already selected. This context
        // is our own, so the font has to be put in by hand.
        HGDIOBJ listFont = reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0));
        HGDIOBJ oldFont = SelectObject(m_dc, listFont != nullptr ? listFont : GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICA metrics;
        GetTextMetricsA(m_dc, &metrics);
        // Known colours go in before the message, so the checks after it can tell whether the page
        // put them back.
        SetTextColor(m_dc, RGB(0, 0, 0));
        SetBkColor(m_dc, RGB(255, 255, 255));
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_LISTBOX;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(list));
        item.itemID = static_cast<UINT>(index);
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = selected ? ODS_SELECTED : 0;
        item.hwndItem = list;
        item.hDC = m_dc;
        item.rcItem = {0, 0, kWidth, kHeight};
        SendMessageA(page, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        // GDI may hold drawing calls back in a batch. They must be carried out before the pixels
        // are read directly from memory.
        GdiFlush();
        // The context's colours come back as they were.
        EXPECT_EQ(GetTextColor(m_dc), RGB(0, 0, 0));
        EXPECT_EQ(GetBkColor(m_dc), RGB(255, 255, 255));
        SelectObject(m_dc, oldFont);
        return Read(AsDibPixel(cellColour), metrics.tmAscent);
    }

private:
    // The top byte of a 32-bit pixel is no part of its colour, so it is masked off before any
    // comparison.
    DWORD At(int x, int y) const { return m_pixels[y * kWidth + x] & 0xFFFFFF; }

    // Sorts each pixel into unpainted (grey), cell background or ink. Painted pixels widen left
    // and right; ink sets the colour flags and the range of rows to search for strokes. The
    // baseline is the font's ascent, which works as a row number because the item starts at row 0.
    Drawn Read(DWORD cell, int baseline) const
    {
        Drawn drawn;
        int inkTop = kHeight, inkBottom = -1;
        std::vector<int> longestRun(kHeight, 0);
        for (int y = 0; y < kHeight; y++) {
            int run = 0;
            for (int x = 0; x < kWidth; x++) {
                DWORD pixel = At(x, y);
                if (pixel != kGrey) {
                    drawn.left = drawn.left < 0 ? x : std::min(drawn.left, x);
                    drawn.right = std::max(drawn.right, x);
                }
                bool ink = pixel != kGrey && pixel != cell;
                if (ink) {
                    // The limits are loose so that ink blended with the background at a glyph's
                    // edge doesn't have to match a pure colour.
                    BYTE r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
                    drawn.blueInk |= b > 160 && r < 96 && g < 96;
                    drawn.redInk |= r > 160 && b < 96 && g < 96;
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
                // Any pixel that isn't ink ends the run, so longestRun holds the longest unbroken
                // stroke of the row.
                run = ink ? run + 1 : 0;
                longestRun[y] = std::max(longestRun[y], run);
            }
        }
        // A line across the text's cells: an underline below the baseline, a
        // strike-out above it. The glyphs "ooo" have no long strokes.
        int cells = drawn.right - drawn.left;
        // A stroke counts when it covers at least 80 percent of the painted width: for 200
        // columns, a run of 160 or more. If nothing was painted, left and right are both -1, cells
        // is 0 and the loop doesn't run.
        for (int y = inkTop; y <= inkBottom && cells > 0; y++) {
            if (longestRun[y] * 10 < cells * 8)
                continue;
            if (y >= baseline)
                drawn.underline = true;
            else
                drawn.strikeOut = true;
        }
        return drawn;
    }

    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
    DWORD* m_pixels = nullptr;
};

int ExtentOf(HWND list, const std::string& text)
{
    CClientDC dc(list);
    HGDIOBJ old = dc.SelectObject(reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
    SIZE size = dc.GetTextExtent(text.c_str(), static_cast<int>(text.size()));
    dc.SelectObject(old);
    return size.cx;
}

struct PageList
{
    HWND page;
    HWND list;
};

TEST_F(DumpListDrawing, EachKindOfLineIsDrawnAsItsPageWants)
{
    OpenWindow();
    // Each page is made active once so that its window and lists exist before their handles are
    // taken.
    sheet().SetActivePage(PAGE_CODES);
    sheet().SetActivePage(PAGE_CORRUPTION);
    sheet().SetActivePage(PAGE_PREFIX);
    PumpMessages();
    const PageList codes = {m_window->codesPage.m_hWnd, m_window->codesPage.m_lstCodes.m_hWnd};
    const PageList corruption = {m_window->corruptionPage.m_hWnd, m_window->corruptionPage.m_lstSummary.m_hWnd};
    const PageList prefix = {m_window->prefixPage.m_hWnd, m_window->prefixPage.m_lstDetails.m_hWnd};
    ASSERT_NE(codes.list, nullptr);
    ASSERT_NE(corruption.list, nullptr);
    ASSERT_NE(prefix.list, nullptr);

    struct Case
    {
        const char* what;
        PageList target;
        DWORD itemData;
        bool selected;
        Drawn expected;  // left: 1 when indented by eight spaces, else 0
    };
    // The flags don't mean the same on each page. An error is red on Codes but blue without an
    // underline on Corruption, and invalid text is struck out on Codes and Prefix but not on
    // Corruption. On Codes a link wins over an error, and a selected link keeps its underline but
    // loses its blue.
    const Case cases[] = {
        {"link on Codes", codes, LINE_LINK | 7, false, {true, false, true, false, 1, 0}},
        {"error on Codes", codes, LINE_ERROR, false, {false, true, false, false, 1, 0}},
        {"link and error on Codes", codes, LINE_LINK | LINE_ERROR, false, {true, false, true, false, 1, 0}},
        {"link on Corruption", corruption, LINE_LINK | 7, false, {true, false, true, false, 1, 0}},
        {"error on Corruption", corruption, LINE_ERROR, false, {true, false, false, false, 1, 0}},
        {"invalid text on Codes", codes, LINE_INVALID_TEXT, false, {false, false, false, true, 1, 0}},
        {"invalid text on Prefix", prefix, LINE_INVALID_TEXT, false, {false, false, false, true, 1, 0}},
        {"invalid text on Corruption", corruption, LINE_INVALID_TEXT, false, {false, false, false, false, 1, 0}},
        {"plain line", codes, 0x1234, false, {false, false, false, false, 1, 0}},
        {"selected link", codes, LINE_LINK | 7, true, {false, false, true, false, 1, 0}},
    };
    const std::string text = "        ooo ooo ooo";
    LineCanvas canvas;
    for (const Case& c : cases) {
        // The list is emptied first, so the line under test has index 0, the one that is drawn.
        SendMessageA(c.target.list, LB_RESETCONTENT, 0, 0);
        SendMessageA(c.target.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SendMessageA(c.target.list, LB_SETITEMDATA, 0, static_cast<LPARAM>(c.itemData));
        // The scan needs the background colour to tell ink from cell, and a selected line has the
        // system's highlight colour instead of white.
        COLORREF cell = c.selected ? GetSysColor(COLOR_HIGHLIGHT) : RGB(255, 255, 255);
        Drawn drawn = canvas.Draw(c.target.page, c.target.list, 0, c.selected, cell);
        EXPECT_EQ(drawn.blueInk, c.expected.blueInk) << c.what;
        EXPECT_EQ(drawn.redInk, c.expected.redInk) << c.what;
        EXPECT_EQ(drawn.underline, c.expected.underline) << c.what;
        EXPECT_EQ(drawn.strikeOut, c.expected.strikeOut) << c.what;
        // Indented by the spaces in the line's own font (links measure in the underlined one, as wide).
        EXPECT_EQ(drawn.left, ExtentOf(c.target.list, "        ")) << c.what;
    }
}

TEST_F(DumpListDrawing, ALongLineIsDrawnWhole)
{
    OpenWindow();
    sheet().SetActivePage(PAGE_CODES);
    PumpMessages();
    HWND list = m_window->codesPage.m_lstDetails.m_hWnd;
    std::string line(300, 'o');
    // Replaces the last ten characters, 290 to 299, so the length stays 300.
    line.replace(290, 10, "ENDMARKERX");
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    LineCanvas canvas;
    Drawn drawn = canvas.Draw(m_window->codesPage.m_hWnd, list, 0, false, RGB(255, 255, 255));
    EXPECT_EQ(drawn.left, 0);
    // right is a column number counted from 0, so one more makes it a width; it may fall one
    // column short of the measured text.
    EXPECT_GE(drawn.right + 1, ExtentOf(list, line) - 1);
    EXPECT_GT(drawn.right, ExtentOf(list, line.substr(0, 200)));
}

TEST_F(DumpListDrawing, ALineOfSpacesOnlyPaintsNothingVisible)
{
    OpenWindow();
    sheet().SetActivePage(PAGE_CORRUPTION);
    PumpMessages();
    HWND list = m_window->corruptionPage.m_lstSummary.m_hWnd;
    SendMessageA(list, LB_RESETCONTENT, 0, 0);  // the page's own verdict line goes
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("     "));
    SendMessageA(list, LB_SETITEMDATA, 0, LINE_LINK);
    LineCanvas canvas;
    Drawn drawn = canvas.Draw(m_window->corruptionPage.m_hWnd, list, 0, false, RGB(255, 255, 255));
    EXPECT_FALSE(drawn.blueInk);
    // right keeps its starting value of -1 only when no pixel was painted, so even the cell
    // background must be missing here.
    EXPECT_EQ(drawn.right, -1);
}
}
