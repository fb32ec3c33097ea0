#pragma once
// What the custom control classes share: their state in a window property,
// the font a dialog gives them, the notifications to the parent and the log
// of the messages of their own they were sent.
#include <windows.h>

// A control's state object, made at WM_NCCREATE and deleted at WM_NCDESTROY.
void* ControlState(HWND control);
void SetControlState(HWND control, void* state);
void* TakeControlState(HWND control);

template <class State> State* StateOf(HWND control)
{
    return static_cast<State*>(ControlState(control));
}

// WM_SETFONT and WM_GETFONT for a control that paints itself; true when the
// message was one of them.
bool HandleFontMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
// The control's font, or the dialog font of the system.
HFONT ControlFont(HWND control);

// WM_COMMAND to the parent with the control's id and the code.
void NotifyParent(HWND control, WORD code);

// text: what a pointer argument carried, or NULL.
void LogControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, const char* text = nullptr);
void LogControlMessageW(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LPCWSTR text);
// Called at WM_NCDESTROY: the log goes with the window.
void ForgetControl(HWND control);

// A 16-bit text as 8-bit, '?' for what one byte cannot hold.
void NarrowText(LPCWSTR text, char* buffer, int size);
