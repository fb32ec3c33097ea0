#pragma once
// Window objects: one C++ object per HWND, reached through a handle map.
// A subclassed window's messages go to WindowProc, which calls the virtual
// handlers below and passes everything else on to the window's own procedure.
#include "afx_string.h"
#include "message_map.h"
#include "window_handle.h"

class CDC;
class CFont;
class CMenu;

class CWnd : public CWindowHandle
{
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The object a window was subclassed with, or NULL.
    static CWnd* FromHandlePermanent(HWND window);
    // Binds the handle without taking over the window's messages (control wrappers).
    void Attach(HWND window) { m_hWnd = window; }
    HWND Detach();
    // Routes the window's messages through this object until it is destroyed.
    BOOL SubclassWindow(HWND window);
    // The next window this thread creates is subclassed with this object
    // before its first message, so it gets WM_CREATE.
    void HookNextCreation();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own handling of the message being processed.
    LRESULT Default();

    // Command routing: WM_COMMAND from menus and controls, WM_NOTIFY, and the update-UI pass.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnCmdMsg(UINT id, CmdKind kind, UINT code, void* extra);

    // Message handlers; each default is the window's own handling.
    virtual int OnCreate(LPCREATESTRUCTA createStruct);
    virtual void OnDestroy();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    virtual void OnTimer(UINT_PTR id);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT item);
    virtual void OnMeasureItem(int idCtl, LPMEASUREITEMSTRUCT item);
    // After the last message; the object is no longer bound.
    virtual void PostNcDestroy() {}

    CString GetWindowText() const { return CString(GetWindowTextString()); }
    HMENU GetSystemMenu(BOOL revert) const { return ::GetSystemMenu(m_hWnd, revert); }
    BOOL SetMenu(HMENU menu) { return ::SetMenu(m_hWnd, menu); }
    HMENU GetMenu() const { return ::GetMenu(m_hWnd); }
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement) { return ::SetWindowPlacement(m_hWnd, placement); }
    using CWindowHandle::SetFont;
    void SetFont(CFont* font, BOOL redraw = TRUE);
    BOOL DestroyWindow();
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse) { return ::SetTimer(m_hWnd, id, elapse, nullptr); }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
    // A box owned by this window, captioned with the application's name when caption is NULL.
    int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = MB_OK);
    void BeginWaitCursor();
    void EndWaitCursor();

private:
    WNDPROC m_oldProc = nullptr;
    HCURSOR m_savedCursor = nullptr;
    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
};

LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
