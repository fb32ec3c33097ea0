// The popdown combo: an edit part beside a popdown button. Its window data
// holds the edit part (offset 0) and the button (offset 4), where programs
// find them; the button's menu commands go on to the combo's parent.
#include "control_support.h"
#include "window_classes.h"

#include "suite/include/kdcontrols70.h"

namespace {
constexpr int kEditOffset = 0;
constexpr int kButtonOffset = 4;
constexpr int kEditId = 1;
constexpr int kButtonId = 2;

HWND Child(HWND combo, int offset)
{
    return reinterpret_cast<HWND>(GetWindowLongA(combo, offset));
}

void Layout(HWND combo)
{
    RECT rect;
    GetClientRect(combo, &rect);
    int button = GetSystemMetrics(SM_CXVSCROLL) + 4;
    MoveWindow(Child(combo, kEditOffset), 0, 0, rect.right - button, rect.bottom, TRUE);
    MoveWindow(Child(combo, kButtonOffset), rect.right - button, 0, button, rect.bottom, TRUE);
}

// The edit part: a system edit that also takes its text in 16-bit form.
LRESULT CALLBACK EditFieldProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case KPDC_SETTEXTW: {
        char text[1024];
        NarrowText(reinterpret_cast<LPCWSTR>(lParam), text, sizeof text);
        LogControlMessage(edit, message, wParam, lParam, text);
        return CallWindowProcA(g_editBase, edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    }
    case WM_NCDESTROY:
        ForgetControl(edit);
        break;
    }
    return CallWindowProcA(g_editBase, edit, message, wParam, lParam);
}

bool MakeChildren(HWND combo)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(combo, GWLP_HINSTANCE));
    HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0,
                                0, 0, 0, combo, reinterpret_cast<HMENU>(kEditId), instance, nullptr);
    HWND button = CreateWindowExA(0, KD_POPDOWN_CLASS, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 0, combo,
                                  reinterpret_cast<HMENU>(kButtonId), instance, nullptr);
    if (!edit || !button)
        return false;
    SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditFieldProc));
    SetWindowLongA(combo, kEditOffset, LONG(reinterpret_cast<LONG_PTR>(edit)));
    SetWindowLongA(combo, kButtonOffset, LONG(reinterpret_cast<LONG_PTR>(button)));
    Layout(combo);
    return true;
}
}

LRESULT CALLBACK PopdownComboProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return MakeChildren(combo) ? 0 : -1;
    case WM_SIZE:
        Layout(combo);
        return 0;
    case WM_SETFONT:
        SendMessageA(Child(combo, kEditOffset), message, wParam, lParam);
        SendMessageA(Child(combo, kButtonOffset), message, wParam, lParam);
        return 0;
    case WM_GETFONT:
        return SendMessageA(Child(combo, kEditOffset), message, wParam, lParam);
    case WM_SETFOCUS:
        SetFocus(Child(combo, kEditOffset));
        return 0;
    case WM_COMMAND:
        // The button's menu: a command of the dialog's.
        if (lParam == 0)
            return SendMessageA(GetParent(combo), message, wParam, lParam);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    }
    return DefWindowProcA(combo, message, wParam, lParam);
}
