#include "fake_editors.h"

#include <algorithm>

namespace {
constexpr UINT kRunAction = WM_APP + 1;
constexpr UINT kSyncMarker = WM_APP + 2;
constexpr int kFirstMdiChildId = 50000;

// Each FakeEditors has a thread of its own; its windows and hook run there.
thread_local FakeEditors* g_fakes = nullptr;
// The message the fakes' loop is dispatching, to tell posted from internal.
thread_local const MSG* g_dispatching = nullptr;

bool IsRecorded(UINT message)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return true;
    default:
        return false;
    }
}

Delivery DeliveryOf(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (InSendMessage())
        return Delivery::Sent;
    const MSG* posted = g_dispatching;
    if (posted != nullptr && posted->hwnd == window && posted->message == message && posted->wParam == wParam &&
        posted->lParam == lParam)
        return Delivery::Posted;
    return Delivery::Internal;
}

// Shared by the three procedures: record, then the default of the window's kind.
LRESULT DefaultFor(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool frame, bool mdiChild);
}

struct FakeEditorsAccess
{
    static void record(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (g_fakes != nullptr && IsRecorded(message))
            g_fakes->record({window, message, wParam, lParam, DeliveryOf(window, message, wParam, lParam)});
    }
    static void recordKey(const InjectedKey& key)
    {
        if (g_fakes != nullptr)
            g_fakes->recordKey(key);
    }
};

namespace {
LRESULT DefaultFor(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool frame, bool mdiChild)
{
    FakeEditorsAccess::record(window, message, wParam, lParam);
    if (mdiChild)
        return DefMDIChildProcA(window, message, wParam, lParam);
    if (frame)
        return DefFrameProcA(window, reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_USERDATA)), message,
                             wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK FakeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultFor(window, message, wParam, lParam, false, false);
}

// Top windows that may hold an MDI client (its handle in the user data).
LRESULT CALLBACK FakeFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultFor(window, message, wParam, lParam, true, false);
}

LRESULT CALLBACK FakeMdiChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultFor(window, message, wParam, lParam, false, true);
}

LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kRunAction:
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    if (code == HC_ACTION && (key->flags & LLKHF_INJECTED) != 0) {
        FakeEditorsAccess::recordKey({key->vkCode, wParam == WM_KEYUP || wParam == WM_SYSKEYUP});
        return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct FakeClass
{
    const char* name;
    WNDPROC procedure;
};

// ANSI classes, so that WM_CHAR bytes arrive as they were sent.
const FakeClass kClasses[] = {
    {"FakeEditorsControl", ControlProc},
    {"Afx:400000:8:10003:0:0", FakeFrameProc},
    {"Afx:400000:8:10011:0:0", FakeFrameProc},
    {"FakeMdiChild", FakeMdiChildProc},
    {"AfxMDIFrame40", FakeWindowProc},
    {"Afx:400000:8", FakeWindowProc},
    {"OWL_CPPFRAME", FakeFrameProc},
    {"EditWindClass", FakeWindowProc},
    {"TAppBuilder", FakeWindowProc},
    {"TEditWindow", FakeWindowProc},
    {"TEditTabs", FakeWindowProc},
    {"TEditControl", FakeWindowProc},
    {"VBCodeWin", FakeWindowProc},
    {"XLMAIN", FakeWindowProc},
    {"XLDESK", FakeWindowProc},
    {"EXCEL9", FakeWindowProc},
    {"LDGXWINDESKTOP", FakeFrameProc},
    {"LDGXEDIT", FakeWindowProc},
    {"LDGXSTATUS", FakeWindowProc},
    {"TBWBaseWdw.7.32", FakeWindowProc},
    {"TBWInputLine", FakeWindowProc},
};

void RegisterFakeClasses()
{
    for (const FakeClass& fake : kClasses) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = fake.procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = fake.name;
        RegisterClassA(&windowClass);  // a second FakeEditors finds them registered
    }
}

// A new window goes to the top of its siblings, so GW_CHILD would give the
// child made last; put them back in the order they were made.
void KeepCreationOrder(const std::vector<HWND>& children)
{
    for (HWND child : children)
        SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
}

FakeEditors::FakeEditors()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_thread = std::thread([this] { threadMain(); });
    m_ready.wait(lock, [this] { return m_control != nullptr; });
}

FakeEditors::~FakeEditors()
{
    run([this] {
        for (HWND top : m_tops)
            DestroyWindow(top);  // a window closed before is no window now
    });
    PostThreadMessageA(m_threadId, WM_QUIT, 0, 0);
    m_thread.join();
}

void FakeEditors::threadMain()
{
    g_fakes = this;
    RegisterFakeClasses();
    HHOOK keyboardHook = SetWindowsHookExA(WH_KEYBOARD_LL, KeyboardHook, GetModuleHandleA(nullptr), 0);
    HWND control = CreateWindowA("FakeEditorsControl", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_threadId = GetCurrentThreadId();
        m_control = control;
    }
    m_ready.notify_all();

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == kSyncMarker) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_syncsDone = static_cast<int>(message.wParam);
            m_ready.notify_all();
            continue;
        }
        g_dispatching = &message;
        DispatchMessageA(&message);
        g_dispatching = nullptr;
    }
    DestroyWindow(control);
    UnhookWindowsHookEx(keyboardHook);
}

void FakeEditors::run(const std::function<void()>& action)
{
    SendMessageA(m_control, kRunAction, 0, reinterpret_cast<LPARAM>(&action));
}

HWND FakeEditors::focus()
{
    HWND focus = nullptr;
    run([&focus] { focus = GetFocus(); });
    return focus;
}

void FakeEditors::sync()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    int sync = ++m_syncsPosted;
    PostThreadMessageA(m_threadId, kSyncMarker, sync, 0);
    m_ready.wait(lock, [this, sync] { return m_syncsDone >= sync; });
}

HWND FakeEditors::create(const char* className, const char* title, DWORD style, HWND parent, int id)
{
    int x = parent == nullptr ? 40 : 0;
    int y = parent == nullptr ? 40 : 0;
    HWND window = CreateWindowExA(0, className, title, style | WS_VISIBLE, x, y, 400, 300, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                  nullptr);
    if (parent == nullptr)
        m_tops.push_back(window);
    return window;
}

HWND FakeEditors::createMdiClient(HWND frame)
{
    CLIENTCREATESTRUCT client = {nullptr, kFirstMdiChildId};
    HWND window = CreateWindowExA(0, "MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 380, 260,
                                  frame, reinterpret_cast<HMENU>(0xCAC), GetModuleHandleA(nullptr), &client);
    SetWindowLongPtrA(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    return window;
}

// Made with WM_MDICREATE, so that WM_MDIGETACTIVE names it.
HWND FakeEditors::createMdiChild(HWND client)
{
    MDICREATESTRUCTA child = {};
    child.szClass = "FakeMdiChild";
    child.szTitle = "Untitled1";
    child.hOwner = GetModuleHandleA(nullptr);
    child.x = child.y = 0;
    child.cx = 300;
    child.cy = 200;
    child.style = WS_VISIBLE;
    return reinterpret_cast<HWND>(SendMessageA(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child)));
}

HWND FakeEditors::createMdiFrame(FakeIde& ide, const char* className, const char* title)
{
    ide.top = create(className, title, WS_OVERLAPPEDWINDOW, nullptr);
    HWND client = createMdiClient(ide.top);
    HWND child = createMdiChild(client);
    ide.others = {client, child};
    return child;
}

FakeIde FakeEditors::openVisualCpp()
{
    FakeIde ide;
    run([&] {
        HWND child = createMdiFrame(ide, "Afx:400000:8:10003:0:0", "Microsoft Visual C++");
        HWND view = create("AfxMDIFrame40", "", WS_CHILD, child);
        ide.editor = create("Afx:400000:8", "", WS_CHILD, view);
        ide.others.push_back(view);
    });
    return ide;
}

FakeIde FakeEditors::openBorlandCpp()
{
    FakeIde ide;
    run([&] {
        HWND child = createMdiFrame(ide, "OWL_CPPFRAME", "Borland C++");
        ide.editor = create("EditWindClass", "", WS_CHILD, child);
    });
    return ide;
}

FakeIde FakeEditors::openDelphi()
{
    FakeIde ide;
    run([&] {
        HWND builder = create("TAppBuilder", "Delphi", WS_OVERLAPPEDWINDOW, nullptr);
        ide.top = create("TEditWindow", "Unit1.pas", WS_OVERLAPPEDWINDOW, nullptr);
        HWND tabs = create("TEditTabs", "", WS_CHILD, ide.top);
        ide.editor = create("TEditControl", "", WS_CHILD, ide.top);
        KeepCreationOrder({tabs, ide.editor});
        ide.others = {builder, tabs};
    });
    return ide;
}

FakeIde FakeEditors::openVisualBasic()
{
    FakeIde ide;
    run([&] {
        ide.top = create("VBCodeWin", "Project1 - Module1 (Code)", WS_OVERLAPPEDWINDOW, nullptr);
        ide.editor = ide.top;
    });
    return ide;
}

FakeIde FakeEditors::openExcel(const std::vector<std::string>& titles)
{
    FakeIde ide;
    run([&] {
        ide.top = create("XLMAIN", "Microsoft Excel", WS_OVERLAPPEDWINDOW, nullptr);
        HWND desk = create("XLDESK", "", WS_CHILD, ide.top);
        ide.others = {desk};
        std::vector<HWND> sheets;
        for (const std::string& title : titles) {
            HWND sheet = create("EXCEL9", title.c_str(), WS_CHILD, desk);
            sheets.push_back(sheet);
            ide.others.push_back(sheet);
            if (ide.editor == nullptr && title != "Debug - ")
                ide.editor = sheet;
        }
        KeepCreationOrder(sheets);
    });
    return ide;
}

FakeIde FakeEditors::openLedgerine()
{
    FakeIde ide;
    run([&] {
        HWND child = createMdiFrame(ide, "LDGXWINDESKTOP", "Ledgerine");
        ide.editor = create("LDGXEDIT", "", WS_CHILD, child);
        HWND status = create("LDGXSTATUS", "", WS_CHILD, child);
        KeepCreationOrder({ide.editor, status});
        ide.others.push_back(status);
    });
    return ide;
}

FakeIde FakeEditors::openTabulon()
{
    FakeIde ide;
    run([&] {
        ide.top = create("TBWBaseWdw.7.32", "Tabulon", WS_OVERLAPPEDWINDOW, nullptr);
        ide.editor = create("TBWInputLine", "", WS_CHILD, ide.top, 1);
    });
    return ide;
}

FakeIde FakeEditors::openAfxWithoutMdiClient()
{
    FakeIde ide;
    run([&] {
        ide.top = create("Afx:400000:8:10011:0:0", "Not an IDE", WS_OVERLAPPEDWINDOW, nullptr);
        ide.others = {create("Afx:400000:8", "", WS_CHILD, ide.top)};
    });
    return ide;
}

void FakeEditors::close(HWND window)
{
    run([window] { DestroyWindow(window); });
}

void FakeEditors::record(const KeyMessage& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.push_back(message);
}

void FakeEditors::recordKey(const InjectedKey& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_injected.push_back(key);
}

std::vector<KeyMessage> FakeEditors::log()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

std::vector<KeyMessage> FakeEditors::log(HWND window)
{
    std::vector<KeyMessage> all = log();
    std::vector<KeyMessage> mine;
    std::copy_if(all.begin(), all.end(), std::back_inserter(mine),
                 [window](const KeyMessage& message) { return message.window == window; });
    return mine;
}

std::vector<std::string> FakeEditors::lines(HWND window)
{
    std::vector<std::string> lines;
    std::string line;
    bool unfinished = false;
    for (const KeyMessage& message : log(window)) {
        if (message.message == WM_CHAR) {
            line += static_cast<char>(message.wParam);
            unfinished = true;
        } else if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
            lines.push_back(line);
            line.clear();
            unfinished = false;
        }
    }
    if (unfinished)
        lines.push_back(line);
    return lines;
}

std::vector<InjectedKey> FakeEditors::injectedKeys()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_injected;
}

void FakeEditors::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
    m_injected.clear();
}
