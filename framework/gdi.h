#pragma once
// GDI wrappers: a font object and device contexts.
#include <windows.h>

class CWnd;

class CFont
{
public:
    CFont() = default;
    ~CFont() { DeleteObject(); }
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    HGDIOBJ m_hObject = nullptr;
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }

    BOOL CreateFontIndirect(const LOGFONTA* logFont);
    // FALSE when no font is attached.
    BOOL GetLogFont(LOGFONTA* logFont) const;
    BOOL Attach(HGDIOBJ font);
    HGDIOBJ Detach();
    BOOL DeleteObject();
};

class CDC
{
public:
    CDC() = default;
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    operator HDC() const { return m_hDC; }

    // An attached context is deleted with the object unless it is detached first.
    BOOL Attach(HDC dc);
    HDC Detach();
    BOOL DeleteDC();

    HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
    HGDIOBJ SelectObject(CFont* font) { return ::SelectObject(m_hDC, font->m_hObject); }
    BOOL GetTextMetrics(TEXTMETRICA* metrics) const { return ::GetTextMetricsA(m_hDC, metrics); }
    SIZE GetTextExtent(LPCSTR text, int count) const;
    BOOL GetTextExtentPoint32(LPCSTR text, int count, SIZE* size) const
    {
        return ::GetTextExtentPoint32A(m_hDC, text, count, size);
    }
    int DrawText(LPCSTR text, int count, RECT* rect, UINT format)
    {
        return ::DrawTextA(m_hDC, text, count, rect, format);
    }
    COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_hDC, colour); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
    COLORREF SetBkColor(COLORREF colour) { return ::SetBkColor(m_hDC, colour); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
    BOOL DrawEdge(RECT* rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }
    int StartDoc(const DOCINFOA* info) { return ::StartDocA(m_hDC, info); }
    int StartPage() { return ::StartPage(m_hDC); }
    int EndPage() { return ::EndPage(m_hDC); }
    int EndDoc() { return ::EndDoc(m_hDC); }
    int AbortDoc() { return ::AbortDoc(m_hDC); }
};

// The client area's context of a window, released with the object.
class CClientDC : public CDC
{
public:
    explicit CClientDC(HWND window);
    ~CClientDC() override;

private:
    HWND m_window;
};
