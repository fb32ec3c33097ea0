#include "control_parent.h"

#include <map>

namespace {
const char PARENT_CLASS[] = "KdControlTestParent";
std::map<HWND, std::vector<Notification>> g_notifications;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        g_notifications[window].push_back({LOWORD(wParam), HIWORD(wParam)});
    return DefWindowProcA(window, message, wParam, lParam);
}
}

ControlParent::ControlParent()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ParentProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = PARENT_CLASS;
    RegisterClassA(&windowClass);
    m_window = CreateWindowExA(0, PARENT_CLASS, "Controls", WS_OVERLAPPEDWINDOW, 50, 50, 400, 300, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
}

ControlParent::~ControlParent()
{
    DestroyWindow(m_window);
    g_notifications.erase(m_window);
}

HWND ControlParent::create(const char* className, int id, DWORD style, const char* text)
{
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 200, 60, m_window,
                           reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleA(nullptr), nullptr);
}

std::vector<Notification>& ControlParent::notifications()
{
    return g_notifications[m_window];
}

std::vector<KCONTROLMSG> ControlParent::log(HWND control) const
{
    auto read = core.Get<PFN_KdTestControlLog>("KdTestControlLog");
    std::vector<KCONTROLMSG> entries(read(control, -1, nullptr));
    for (int index = 0; index < int(entries.size()); ++index)
        read(control, index, &entries[index]);
    return entries;
}

std::wstring Wide(const char* text)
{
    return std::wstring(text, text + lstrlenA(text));
}
