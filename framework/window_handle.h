/*
 * Forwards each call to the Win32 function for the stored handle, using the ANSI forms where text
 * or messages are involved. Font and redraw state have no direct function here, so those methods
 * go through SendMessage. Nothing is cached and the handle is not owned: copying or destroying the
 * object leaves the window as it was.
 */
#pragma once
// The calls every window answers, on a bare handle. Window objects and the
// control wrappers share them; header-only, so code that only fills a
// control (the decoders' seam, a forms layer) needs nothing else of the framework.
#include <windows.h>

#include <string>

class CWindowHandle
{
public:
    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }

    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetWindowText(LPCSTR text) { ::SetWindowTextA(m_hWnd, text); }
    // The extra byte holds the terminator, and the final resize drops it: "Save" gives length 4, a
    // 5-byte buffer, 4 characters copied and a 4-character string. The reported length may exceed
    // the real one, so the copied count decides. No text or a failed read gives an empty string.
    std::string GetWindowTextString() const
    {
        int length = ::GetWindowTextLengthA(m_hWnd);
        std::string text(static_cast<size_t>(length) + 1, '\0');
        int read = ::GetWindowTextA(m_hWnd, &text[0], length + 1);
        text.resize(static_cast<size_t>(read > 0 ? read : 0));
        return text;
    }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
    // Bits in both masks end up set, because add is applied last: style 0x5 with remove 0x1 and
    // add 0x2 becomes 0x6. FALSE means nothing had to change.
    BOOL ModifyStyle(DWORD remove, DWORD add)
    {
        DWORD style = GetStyle();
        DWORD changed = (style & ~remove) | add;
        if (changed == style)
            return FALSE;
        ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
        return TRUE;
    }
    void GetWindowRect(RECT* rect) const { ::GetWindowRect(m_hWnd, rect); }
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    // Treats the rectangle as its two corner points; the null source window stands for the screen.
    void ScreenToClient(RECT* rect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(rect), 2); }
    BOOL SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags)
    {
        return ::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
    }
    void SetFont(HFONT font, BOOL redraw = TRUE) { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw); }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    void SetRedraw(BOOL redraw) { SendMessage(WM_SETREDRAW, redraw, 0); }
    BOOL EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    HWND GetParent() const { return ::GetParent(m_hWnd); }
    HWND SetFocus() { return ::SetFocus(m_hWnd); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageA(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessageA(m_hWnd, message, wParam, lParam);
    }
};
