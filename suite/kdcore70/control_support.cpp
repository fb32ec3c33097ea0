/*
 * Keeps each control's state pointer and font as window properties, and its message log in a map
 * keyed by window handle. ControlStateFor stores the state at WM_NCCREATE, and at WM_NCDESTROY
 * takes it back and calls ForgetControl, so a reused handle does not inherit old entries. The
 * drawing helpers look the font up at each call, so a new one shows at the next paint. One mutex
 * guards the logs; the properties are used without it.
 */
#include "control_support.h"

#include "suite/include/kdcontrols70.h"

#include <map>
#include <mutex>
#include <vector>

namespace {
const char STATE_PROPERTY[] = "KdControlState";
const char FONT_PROPERTY[] = "KdControlFont";

std::mutex g_lock;
std::map<HWND, std::vector<KCONTROLMSG>> g_logs;
}

void* ControlState(HWND control)
{
    return GetPropA(control, STATE_PROPERTY);
}

void SetControlState(HWND control, void* state)
{
    SetPropA(control, STATE_PROPERTY, state);
}

// Removing the property hands the pointer back to the caller, who must delete it; ControlState
// returns null from then on.
void* TakeControlState(HWND control)
{
    return RemovePropA(control, STATE_PROPERTY);
}

// WM_NCDESTROY is acted on but answered with false, so the caller still goes on to delete its
// state. The font itself is not deleted, since it belongs to whoever sent WM_SETFONT.
bool HandleFontMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_SETFONT:
        if (wParam)
            SetPropA(control, FONT_PROPERTY, reinterpret_cast<HANDLE>(wParam));
        else
            RemovePropA(control, FONT_PROPERTY);
        if (LOWORD(lParam))
            InvalidateRect(control, nullptr, TRUE);
        *result = 0;
        return true;
    case WM_GETFONT:
        *result = reinterpret_cast<LRESULT>(GetPropA(control, FONT_PROPERTY));
        return true;
    case WM_NCDESTROY:
        RemovePropA(control, FONT_PROPERTY);
        return false;
    }
    return false;
}

LRESULT StoreTextAndRepaint(HWND control, WPARAM wParam, LPARAM lParam)
{
    LRESULT stored = DefWindowProcA(control, WM_SETTEXT, wParam, lParam);
    InvalidateRect(control, nullptr, TRUE);
    return stored;
}

bool RepaintOnFocusOrEnable(HWND control, UINT message)
{
    if (message != WM_SETFOCUS && message != WM_KILLFOCUS && message != WM_ENABLE)
        return false;
    InvalidateRect(control, nullptr, TRUE);
    return true;
}

HFONT ControlFont(HWND control)
{
    HANDLE font = GetPropA(control, FONT_PROPERTY);
    return font ? static_cast<HFONT>(font) : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

RECT FillSunkenField(HWND control, HDC dc, int background)
{
    RECT rect;
    GetClientRect(control, &rect);
    FillRect(dc, &rect, GetSysColorBrush(background));
    // BF_ADJUST shrinks rect to the inside of the edge; without it callers would draw over the
    // border.
    DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    return rect;
}

void DrawControlText(HWND control, HDC dc, const char* text, RECT rect, UINT format, int colour)
{
    HGDIOBJ old = SelectObject(dc, ControlFont(control));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(colour));
    DrawTextA(dc, text, -1, &rect, format | DT_NOPREFIX);
    SelectObject(dc, old);
}

// SendMessageA returns only after the parent has handled the code, so a caller must store its new
// value first: the parent may ask for it at once.
void NotifyParent(HWND control, WORD code)
{
    SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

void LogControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, const char* text)
{
    KCONTROLMSG entry = {message, wParam, lParam, ""};
    // The text is copied because the sender's pointer may be gone when the log is read; lstrcpynA
    // cuts it to fit and terminates it.
    if (text)
        lstrcpynA(entry.text, text, sizeof entry.text);
    std::lock_guard<std::mutex> hold(g_lock);
    g_logs[control].push_back(entry);
}

void ForgetControl(HWND control)
{
    std::lock_guard<std::mutex> hold(g_lock);
    g_logs.erase(control);
}

// size must be at least 1, since the terminator is written in any case. A null text gives an empty
// string; 0xE9 is kept as one byte, while 0x20AC becomes '?'.
void NarrowText(LPCWSTR text, char* buffer, int size)
{
    int length = 0;
    for (; text && text[length] && length < size - 1; ++length)
        buffer[length] = text[length] <= 0xFF ? char(text[length]) : '?';
    buffer[length] = '\0';
}

// Returns the number of entries whatever the index, so a null entry just asks for the count. An
// index out of range leaves *entry untouched.
extern "C" int WINAPI KdTestControlLog(HWND control, int index, KCONTROLMSG* entry)
{
    std::lock_guard<std::mutex> hold(g_lock);
    auto found = g_logs.find(control);
    if (found == g_logs.end())
        return 0;
    const std::vector<KCONTROLMSG>& log = found->second;
    if (entry && index >= 0 && index < int(log.size()))
        *entry = log[index];
    return int(log.size());
}
