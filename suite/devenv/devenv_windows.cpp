#include "suite/devenv/devenv_windows.h"

#include <algorithm>

namespace {
constexpr UINT kRunAction = WM_APP + 1;
constexpr UINT kSyncMarker = WM_APP + 2;
constexpr int kFirstMdiChildId = 50000;

// Each DevEnvWindows has a thread of its own; its windows run there.
thread_local DevEnvWindows* g_windows = nullptr;
// The message the windows' loop is dispatching, to tell posted from internal.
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

bool ChangesTheLines(UINT message, WPARAM wParam)
{
    return message == WM_CHAR || (message == WM_KEYDOWN && wParam == VK_RETURN);
}

// Shared by the three procedures: record, show the lines typed, then the
// default of the window's kind.
LRESULT DefaultFor(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool frame, bool mdiChild);
}

struct DevEnvAccess
{
    static void record(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (g_windows != nullptr && IsRecorded(message))
            g_windows->record({window, message, wParam, lParam, DeliveryOf(window, message, wParam, lParam)});
    }
    static std::vector<std::string> lines(HWND window)
    {
        return g_windows != nullptr ? g_windows->lines(window) : std::vector<std::string>();
    }
};

namespace {
// The last lines that fit, from the top, in the system's fixed font.
void PaintLines(HWND window, const std::vector<std::string>& lines)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HGDIOBJ font = SelectObject(dc, GetStockObject(ANSI_FIXED_FONT));
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    RECT client = {};
    GetClientRect(window, &client);
    const int lineHeight = metrics.tmHeight > 0 ? metrics.tmHeight : 12;
    const size_t fitting = static_cast<size_t>(client.bottom / lineHeight + 1);
    size_t first = lines.size() > fitting ? lines.size() - fitting : 0;
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = first; i < lines.size(); ++i)
        TextOutA(dc, 4, 2 + static_cast<int>(i - first) * lineHeight, lines[i].c_str(),
                 static_cast<int>(lines[i].size()));
    SelectObject(dc, font);
    EndPaint(window, &paint);
}

LRESULT DefaultFor(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool frame, bool mdiChild)
{
    DevEnvAccess::record(window, message, wParam, lParam);
    if (ChangesTheLines(message, wParam))
        InvalidateRect(window, nullptr, TRUE);
    if (message == WM_PAINT) {
        std::vector<std::string> lines = DevEnvAccess::lines(window);
        if (!lines.empty()) {
            PaintLines(window, lines);
            return 0;
        }
    }
    if (mdiChild)
        return DefMDIChildProcA(window, message, wParam, lParam);
    if (frame)
        return DefFrameProcA(window, reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_USERDATA)), message,
                             wParam, lParam);
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK StandinWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultFor(window, message, wParam, lParam, false, false);
}

// Top windows that may hold an MDI client (its handle in the user data).
LRESULT CALLBACK StandinFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultFor(window, message, wParam, lParam, true, false);
}

LRESULT CALLBACK StandinMdiChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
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

struct StandinClass
{
    const char* name;
    WNDPROC procedure;
};

// ANSI classes, so that WM_CHAR bytes arrive as they were sent.
const StandinClass kClasses[] = {
    {"DevEnvWindowsControl", ControlProc},
    {"Afx:400000:8:10003:0:0", StandinFrameProc},
    {"Afx:400000:8:10011:0:0", StandinFrameProc},
    {"DevEnvMdiChild", StandinMdiChildProc},
    {"AfxMDIFrame40", StandinWindowProc},
    {"Afx:400000:8", StandinWindowProc},
    {"OWL_CPPFRAME", StandinFrameProc},
    {"EditWindClass", StandinWindowProc},
    {"TAppBuilder", StandinWindowProc},
    {"TEditWindow", StandinWindowProc},
    {"TEditTabs", StandinWindowProc},
    {"TEditControl", StandinWindowProc},
    {"VBCodeWin", StandinWindowProc},
    {"XLMAIN", StandinWindowProc},
    {"XLDESK", StandinWindowProc},
    {"EXCEL9", StandinWindowProc},
    {"LDGXWINDESKTOP", StandinFrameProc},
    {"LDGXEDIT", StandinWindowProc},
    {"LDGXSTATUS", StandinWindowProc},
    {"TBWBaseWdw.7.32", StandinWindowProc},
    {"TBWInputLine", StandinWindowProc},
};

void RegisterStandinClasses()
{
    for (const StandinClass& standin : kClasses) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = standin.procedure;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = standin.name;
        RegisterClassA(&windowClass);  // a second DevEnvWindows finds them registered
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

DevEnvWindows::DevEnvWindows()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_thread = std::thread([this] { threadMain(); });
    m_ready.wait(lock, [this] { return m_control != nullptr; });
}

DevEnvWindows::~DevEnvWindows()
{
    run([this] {
        for (HWND top : m_tops)
            DestroyWindow(top);  // a window closed before is no window now
    });
    PostThreadMessageA(m_threadId, WM_QUIT, 0, 0);
    m_thread.join();
}

void DevEnvWindows::threadMain()
{
    g_windows = this;
    RegisterStandinClasses();
    HWND control = CreateWindowA("DevEnvWindowsControl", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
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
}

void DevEnvWindows::run(const std::function<void()>& action)
{
    SendMessageA(m_control, kRunAction, 0, reinterpret_cast<LPARAM>(&action));
}

HWND DevEnvWindows::focus()
{
    HWND focus = nullptr;
    run([&focus] { focus = GetFocus(); });
    return focus;
}

void DevEnvWindows::sync()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    int sync = ++m_syncsPosted;
    PostThreadMessageA(m_threadId, kSyncMarker, sync, 0);
    m_ready.wait(lock, [this, sync] { return m_syncsDone >= sync; });
}

HWND DevEnvWindows::create(const char* className, const char* title, DWORD style, HWND parent, int id)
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

HWND DevEnvWindows::createMdiClient(HWND frame)
{
    CLIENTCREATESTRUCT client = {nullptr, kFirstMdiChildId};
    HWND window = CreateWindowExA(0, "MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 380, 260,
                                  frame, reinterpret_cast<HMENU>(0xCAC), GetModuleHandleA(nullptr), &client);
    SetWindowLongPtrA(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    return window;
}

// Made with WM_MDICREATE, so that WM_MDIGETACTIVE names it.
HWND DevEnvWindows::createMdiChild(HWND client)
{
    MDICREATESTRUCTA child = {};
    child.szClass = "DevEnvMdiChild";
    child.szTitle = "Untitled1";
    child.hOwner = GetModuleHandleA(nullptr);
    child.x = child.y = 0;
    child.cx = 300;
    child.cy = 200;
    child.style = WS_VISIBLE;
    return reinterpret_cast<HWND>(SendMessageA(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child)));
}

HWND DevEnvWindows::createMdiFrame(DevEnv& env, const char* className, const char* title)
{
    env.top = create(className, title, WS_OVERLAPPEDWINDOW, nullptr);
    HWND client = createMdiClient(env.top);
    HWND child = createMdiChild(client);
    env.others = {client, child};
    return child;
}

DevEnv DevEnvWindows::openVisualCpp()
{
    DevEnv env;
    run([&] {
        HWND child = createMdiFrame(env, "Afx:400000:8:10003:0:0", "Microsoft Visual C++");
        HWND view = create("AfxMDIFrame40", "", WS_CHILD, child);
        env.editor = create("Afx:400000:8", "", WS_CHILD, view);
        env.others.push_back(view);
    });
    return env;
}

DevEnv DevEnvWindows::openBorlandCpp()
{
    DevEnv env;
    run([&] {
        HWND child = createMdiFrame(env, "OWL_CPPFRAME", "Borland C++");
        env.editor = create("EditWindClass", "", WS_CHILD, child);
    });
    return env;
}

DevEnv DevEnvWindows::openDelphi()
{
    DevEnv env;
    run([&] {
        HWND builder = create("TAppBuilder", "Delphi", WS_OVERLAPPEDWINDOW, nullptr);
        env.top = create("TEditWindow", "Unit1.pas", WS_OVERLAPPEDWINDOW, nullptr);
        HWND tabs = create("TEditTabs", "", WS_CHILD, env.top);
        env.editor = create("TEditControl", "", WS_CHILD, env.top);
        KeepCreationOrder({tabs, env.editor});
        env.others = {builder, tabs};
    });
    return env;
}

DevEnv DevEnvWindows::openVisualBasic()
{
    DevEnv env;
    run([&] {
        env.top = create("VBCodeWin", "Project1 - Module1 (Code)", WS_OVERLAPPEDWINDOW, nullptr);
        env.editor = env.top;
    });
    return env;
}

DevEnv DevEnvWindows::openExcel(const std::vector<std::string>& titles)
{
    DevEnv env;
    run([&] {
        env.top = create("XLMAIN", "Microsoft Excel", WS_OVERLAPPEDWINDOW, nullptr);
        HWND desk = create("XLDESK", "", WS_CHILD, env.top);
        env.others = {desk};
        std::vector<HWND> sheets;
        for (const std::string& title : titles) {
            HWND sheet = create("EXCEL9", title.c_str(), WS_CHILD, desk);
            sheets.push_back(sheet);
            env.others.push_back(sheet);
            if (env.editor == nullptr && title != "Debug - ")
                env.editor = sheet;
        }
        KeepCreationOrder(sheets);
    });
    return env;
}

DevEnv DevEnvWindows::openLedgerine()
{
    DevEnv env;
    run([&] {
        HWND child = createMdiFrame(env, "LDGXWINDESKTOP", "Ledgerine");
        env.editor = create("LDGXEDIT", "", WS_CHILD, child);
        HWND status = create("LDGXSTATUS", "", WS_CHILD, child);
        KeepCreationOrder({env.editor, status});
        env.others.push_back(status);
    });
    return env;
}

DevEnv DevEnvWindows::openTabulon()
{
    DevEnv env;
    run([&] {
        env.top = create("TBWBaseWdw.7.32", "Tabulon", WS_OVERLAPPEDWINDOW, nullptr);
        env.editor = create("TBWInputLine", "", WS_CHILD, env.top, 1);
    });
    return env;
}

DevEnv DevEnvWindows::openAfxWithoutMdiClient()
{
    DevEnv env;
    run([&] {
        env.top = create("Afx:400000:8:10011:0:0", "Not an IDE", WS_OVERLAPPEDWINDOW, nullptr);
        env.others = {create("Afx:400000:8", "", WS_CHILD, env.top)};
    });
    return env;
}

void DevEnvWindows::close(HWND window)
{
    run([window] { DestroyWindow(window); });
}

void DevEnvWindows::record(const KeyMessage& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.push_back(message);
}

std::vector<KeyMessage> DevEnvWindows::log()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

std::vector<KeyMessage> DevEnvWindows::log(HWND window)
{
    std::vector<KeyMessage> all = log();
    std::vector<KeyMessage> mine;
    std::copy_if(all.begin(), all.end(), std::back_inserter(mine),
                 [window](const KeyMessage& message) { return message.window == window; });
    return mine;
}

std::vector<std::string> DevEnvWindows::lines(HWND window)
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

void DevEnvWindows::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
}
