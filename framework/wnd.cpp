/*
 * Connects window handles to their objects and turns raw messages into virtual calls.
 * SubclassWindow records the object in g_windows and installs the window procedure; AfxWndProc
 * then looks the object up for each message, makes that message current and calls WindowProc.
 * Handlers that leave the work to the window call Default, which replays the current message to
 * the previous procedure. A window still to be created is caught by a one-shot CBT hook.
 * WM_NCDESTROY, Detach and the destructor each undo the binding.
 */
#include "wnd.h"

#include "gdi.h"
#include "menu.h"
#include "win_app.h"

#include "platform/boundary_guard.h"

#include <map>

namespace {
// Holds subclassed windows only, without owning the objects; a handle bound by Attach is not found
// here.
std::map<HWND, CWnd*> g_windows;

// The message being handled, for Default(); saved and restored around nesting.
struct CurrentMessage
{
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
CurrentMessage g_current = {};

// Makes a message the current one while it is handled, and the one it
// interrupted current again afterwards, also when its handling fails.
class CurrentMessageScope
{
public:
    // The old message is copied before it is overwritten. If a WM_SIZE handler triggers a nested
    // WM_ERASEBKGND, Default called afterwards in the outer handler still replays WM_SIZE.
    explicit CurrentMessageScope(const CurrentMessage& message) : m_interrupted(g_current) { g_current = message; }
    ~CurrentMessageScope() { g_current = m_interrupted; }
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

private:
    CurrentMessage m_interrupted;
};

// A single slot: a second request made before any window is created replaces the first.
CWnd* g_pendingCreation = nullptr;
HHOOK g_creationHook = nullptr;

// Runs before the new window gets its first message, with its handle in wParam. The slot and hook
// are cleared before subclassing, so one request binds one window; the local copy keeps the hook
// handle for CallNextHookEx. That call's result is returned because a nonzero value would stop the
// creation.
LRESULT CALLBACK AttachAtCreation(int code, WPARAM wParam, LPARAM lParam)
{
    HHOOK hook = g_creationHook;
    if (code == HCBT_CREATEWND && g_pendingCreation != nullptr) {
        CWnd* target = g_pendingCreation;
        g_pendingCreation = nullptr;
        UnhookWindowsHookEx(g_creationHook);
        g_creationHook = nullptr;
        target->SubclassWindow(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}
}

// Gives the window its old procedure back so that later messages don't reach a dead object. The
// window itself is not destroyed. After WM_NCDESTROY m_oldProc is null and this step is skipped.
CWnd::~CWnd()
{
    if (m_oldProc != nullptr && m_hWnd != nullptr) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_oldProc));
        g_windows.erase(m_hWnd);
    }
    if (g_pendingCreation == this)
        g_pendingCreation = nullptr;
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    auto found = g_windows.find(window);
    return found == g_windows.end() ? nullptr : found->second;
}

// For a handle that was only attached there is no procedure to restore, so it is just released and
// returned.
HWND CWnd::Detach()
{
    HWND window = m_hWnd;
    if (m_oldProc != nullptr) {
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_oldProc));
        g_windows.erase(window);
        m_oldProc = nullptr;
    }
    m_hWnd = nullptr;
    return window;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    // A handle maps to one object at most, so an already subclassed window is refused.
    if (window == nullptr || FromHandlePermanent(window) != nullptr)
        return FALSE;
    m_hWnd = window;
    // The map entry must exist before the procedure is switched, or a message arriving in between
    // would find no object.
    g_windows[window] = this;
    m_oldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GuardedWindowProc<AfxWndProc>)));
    return TRUE;
}

void CWnd::HookNextCreation()
{
    g_pendingCreation = this;
    if (g_creationHook == nullptr)
        g_creationHook = SetWindowsHookExA(WH_CBT, Guarded<AttachAtCreation>, nullptr, GetCurrentThreadId());
}

LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* target = CWnd::FromHandlePermanent(window);
    if (target == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    CurrentMessageScope current({window, message, wParam, lParam});
    LRESULT result;
    // This message bypasses WindowProc. The binding is removed first, but m_hWnd stays set while
    // the old procedure runs. PostNcDestroy comes last and target is not used after it, so an
    // override may delete the object.
    if (message == WM_NCDESTROY) {
        WNDPROC oldProc = target->m_oldProc;
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(oldProc));
        g_windows.erase(window);
        target->m_oldProc = nullptr;
        result = CallWindowProcA(oldProc, window, message, wParam, lParam);
        target->m_hWnd = nullptr;
        target->PostNcDestroy();
    } else {
        result = target->WindowProc(message, wParam, lParam);
    }
    return result;
}

// Uses the message's original parameters, so arguments a handler changed locally have no effect.
// Call it only while a message is being handled.
LRESULT CWnd::Default()
{
    if (m_oldProc == nullptr)
        return ::DefWindowProcA(g_current.window, g_current.message, g_current.wParam, g_current.lParam);
    return CallWindowProcA(m_oldProc, g_current.window, g_current.message, g_current.wParam, g_current.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        return OnCreate(reinterpret_cast<LPCREATESTRUCTA>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_ERASEBKGND: {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wParam));
        BOOL erased = OnEraseBkgnd(&dc);
        // The device context is borrowed from the message, so it is taken out of the wrapper
        // before dc is destructed. The popup menu below is treated the same way.
        dc.Detach();
        return erased;
    }
    case WM_INITMENUPOPUP: {
        CMenu popup;
        popup.Attach(reinterpret_cast<HMENU>(wParam));
        OnInitMenuPopup(&popup, LOWORD(lParam), HIWORD(lParam));
        popup.Detach();
        return 0;
    }
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_SIZE:
        // The client size is packed in lParam: 0x01E00280 gives cx 640 and cy 480.
        OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_DRAWITEM:
        OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    case WM_MEASUREITEM:
        OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    case WM_COMMAND:
        if (OnCommand(wParam, lParam))
            return 0;
        return Default();
    case WM_NOTIFY: {
        LRESULT result = 0;
        // The handler's result counts only when OnNotify returns TRUE; otherwise the old procedure
        // answers.
        if (OnNotify(wParam, lParam, &result))
            return result;
        return Default();
    }
    default:
        return Default();
    }
}

// With lParam 0, wParam 0x00010065 is command 101 with code 0. With a control's handle in lParam,
// 0x03000065 keeps its code 0x300.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    // Menus send code 0 and accelerators 1; both are commands.
    UINT code = lParam == 0 ? 0 : HIWORD(wParam);
    return OnCmdMsg(id, CmdKind::Command, code, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    // Lives on the stack, so handlers must not keep the pointer after returning.
    NotifyArgs args = {header, result};
    return OnCmdMsg(static_cast<UINT>(header->idFrom), CmdKind::Notify, header->code, &args);
}

BOOL CWnd::OnCmdMsg(UINT, CmdKind, UINT, void*)
{
    return FALSE;
}

// Returning -1 makes Windows abandon the creation; any other result is reduced to 0.
int CWnd::OnCreate(LPCREATESTRUCTA)
{
    return Default() == -1 ? -1 : 0;
}

void CWnd::OnDestroy()
{
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL)
{
    Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT)
{
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT)
{
    Default();
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const
{
    // Windows requires the structure's size to be filled in before the call.
    placement->length = sizeof *placement;
    return ::GetWindowPlacement(m_hWnd, placement);
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    SetFont(font != nullptr ? static_cast<HFONT>(font->m_hObject) : nullptr, redraw);
}

// WM_DESTROY and WM_NCDESTROY are handled before this returns, so a subclassed object is already
// unbound by then.
BOOL CWnd::DestroyWindow()
{
    return m_hWnd != nullptr && ::DestroyWindow(m_hWnd);
}

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type)
{
    // Windows would title the box "Error" for a null caption, so an empty one is passed when there
    // is no application object.
    if (caption == nullptr)
        caption = AfxGetApp() != nullptr ? AfxGetApp()->m_pszAppName.GetString() : "";
    return ::MessageBoxA(m_hWnd, text, caption, type);
}

void CWnd::BeginWaitCursor()
{
    // Only one cursor is remembered; a null one makes EndWaitCursor fall back to the arrow.
    m_savedCursor = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
}

void CWnd::EndWaitCursor()
{
    ::SetCursor(m_savedCursor != nullptr ? m_savedCursor : ::LoadCursor(nullptr, IDC_ARROW));
    m_savedCursor = nullptr;
}
