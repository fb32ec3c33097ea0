#include "gdi.h"

#include "owned_handle.h"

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
    return AttachHandle(m_hObject, font);
}

HGDIOBJ CFont::Detach()
{
    return DetachHandle(m_hObject);
}

BOOL CFont::DeleteObject()
{
    return FreeHandle(m_hObject, ::DeleteObject);
}

CDC::~CDC()
{
    DeleteDC();
}

BOOL CDC::Attach(HDC dc)
{
    return AttachHandle(m_hDC, dc);
}

HDC CDC::Detach()
{
    return DetachHandle(m_hDC);
}

BOOL CDC::DeleteDC()
{
    return FreeHandle(m_hDC, ::DeleteDC);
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
