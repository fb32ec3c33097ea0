#pragma once
// What the custom control classes share: their state in a window property,
// the font a dialog gives them, the notifications to the parent and the log
// of the messages of their own they were sent.
#include <windows.h>

// A control's state object, made at WM_NCCREATE and deleted at WM_NCDESTROY.
void* ControlState(HWND control);
void SetControlState(HWND control, void* state);
void* TakeControlState(HWND control);

// Called at WM_NCDESTROY of a control without state: the log goes with the window.
void ForgetControl(HWND control);

// Called first for every message: makes the state at WM_NCCREATE, and
// deletes it with the control's log at WM_NCDESTROY (then NULL).
template <class State> State* ControlStateFor(HWND control, UINT message)
{
    if (message == WM_NCCREATE)
        SetControlState(control, new State);
    if (message != WM_NCDESTROY)
        return static_cast<State*>(ControlState(control));
    delete static_cast<State*>(TakeControlState(control));
    ForgetControl(control);
    return nullptr;
}

// WM_SETFONT and WM_GETFONT for a control that paints itself; true when the
// message was one of them.
bool HandleFontMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
// WM_SETTEXT for a control that paints its text: stored, then painted anew.
LRESULT StoreTextAndRepaint(HWND control, WPARAM wParam, LPARAM lParam);
// WM_SETFOCUS, WM_KILLFOCUS and WM_ENABLE for a control whose look follows
// them: painted anew; true when the message was one of them.
bool RepaintOnFocusOrEnable(HWND control, UINT message);
// The control's font, or the dialog font of the system.
HFONT ControlFont(HWND control);
// Fills the client area and sinks its edge; the rectangle inside the edge.
RECT FillSunkenField(HWND control, HDC dc, int background);
// Text in the control's font over what is drawn, in a system colour.
void DrawControlText(HWND control, HDC dc, const char* text, RECT rect, UINT format, int colour);

// WM_COMMAND to the parent with the control's id and the code.
void NotifyParent(HWND control, WORD code);

// text: what a pointer argument carried, or NULL.
void LogControlMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam, const char* text = nullptr);

// A 16-bit text as 8-bit, '?' for what one byte cannot hold.
void NarrowText(LPCWSTR text, char* buffer, int size);
