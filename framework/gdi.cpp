#include "gdi.h"

BOOL CFont::CreateFontIndirect(const LOGFONTA* logFont)
{
    DeleteObject();
    m_hObject = ::CreateFontIndirectA(logFont);
    return m_hObject != nullptr;
}

BOOL CFont::GetLogFont(LOGFONTA* logFont) const
{
    return m_hObject != nullptr && ::GetObjectA(m_hObject, sizeof *logFont, logFont) != 0;
}

BOOL CFont::Attach(HGDIOBJ font)
{
    if (font == nullptr)
        return FALSE;
    DeleteObject();
    m_hObject = font;
    return TRUE;
}

HGDIOBJ CFont::Detach()
{
    HGDIOBJ font = m_hObject;
    m_hObject = nullptr;
    return font;
}

BOOL CFont::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    BOOL deleted = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return deleted;
}

CDC::~CDC()
{
    DeleteDC();
}

BOOL CDC::Attach(HDC dc)
{
    if (dc == nullptr)
        return FALSE;
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC dc = m_hDC;
    m_hDC = nullptr;
    return dc;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    BOOL deleted = ::DeleteDC(m_hDC);
    m_hDC = nullptr;
    return deleted;
}

SIZE CDC::GetTextExtent(LPCSTR text, int count) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(m_hDC, text, count, &size);
    return size;
}

CClientDC::CClientDC(HWND window) : m_window(window)
{
    m_hDC = ::GetDC(window);
}

CClientDC::~CClientDC()
{
    if (m_hDC != nullptr)
        ::ReleaseDC(m_window, Detach());
}
