#include "autoscribe_process.h"

#include <vector>

namespace {
struct Search
{
    DWORD process;
    const char* className;
    const char* title;
    bool boxesOnly;
    bool hiddenToo;
    HWND found;
};

std::string TextOf(HWND window)
{
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

BOOL CALLBACK Match(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || (!search->hiddenToo && !IsWindowVisible(window)))
        return TRUE;
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (search->className != nullptr && lstrcmpA(className, search->className) != 0)
        return TRUE;
    if (search->title != nullptr && TextOf(window) != search->title)
        return TRUE;
    if (search->boxesOnly && GetDlgItem(window, 0xFFFF) == nullptr)
        return TRUE;
    search->found = window;
    return FALSE;
}

HWND Find(DWORD process, const char* className, const char* title, bool boxesOnly, bool hiddenToo = false)
{
    Search search = {process, className, title, boxesOnly, hiddenToo, nullptr};
    EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
}

void Click(HWND dialog, int id)
{
    PostMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

std::string BuiltProgram()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\') + 1) + "autoscribe.exe";
}

AutoscribeProcess::AutoscribeProcess(const std::string& program)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    std::string commandLine = "\"" + program + "\"";
    CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &m_process);
}

AutoscribeProcess::~AutoscribeProcess()
{
    if (m_process.hProcess == nullptr)
        return;
    if (running()) {
        TerminateProcess(m_process.hProcess, 99);
        WaitForSingleObject(m_process.hProcess, 5000);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

int AutoscribeProcess::wait(DWORD milliseconds)
{
    if (WaitForSingleObject(m_process.hProcess, milliseconds) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(m_process.hProcess, &code);
    return static_cast<int>(code);
}

HWND AutoscribeProcess::waitForWindow(const char* className, const char* title)
{
    HWND found = nullptr;
    WaitUntil([&] { return (found = Find(id(), className, title, false)) != nullptr; });
    return found;
}

HWND AutoscribeProcess::waitForHiddenWindow(const char* className)
{
    HWND found = nullptr;
    WaitUntil([&] { return (found = Find(id(), className, nullptr, false, true)) != nullptr; });
    return found;
}

ChildBox AutoscribeProcess::takeBox()
{
    HWND box = nullptr;
    // The texts are in place once the box shows its static text.
    WaitUntil([&] {
        box = Find(id(), "#32770", nullptr, true);
        return box != nullptr && !TextOf(GetDlgItem(box, 0xFFFF)).empty();
    });
    if (box == nullptr)
        return {"(no box)", ""};
    ChildBox read = {TextOf(box), TextOf(GetDlgItem(box, 0xFFFF))};
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    WaitUntil([&] { return !IsWindow(box); });
    return read;
}
