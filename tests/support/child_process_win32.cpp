/*
 * Starts a program with CreateProcessA and keeps its process handle, which the later waits and the
 * teardown work on. Its windows are found by walking the top-level windows and keeping those whose
 * process id matches; waitForWindow repeats that walk through WaitUntil. When the start fails the
 * handle stays null, and the waits return at once.
 */
#include "child_process.h"

#include "child_windows.h"
#include "wait_until.h"

namespace {
const unsigned kWindowWait = 10000;

// Under Wine every Unix path is reachable through drive Z:.
std::string WindowsPath(std::string path)
{
    if (path.empty() || path[0] != '/')
        return path;
    for (char& ch : path)
        if (ch == '/')
            ch = '\\';
    return "Z:" + path;
}

struct Search
{
    DWORD processId;
    bool hiddenToo;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM lParam)
{
    Search* search = reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && (search->hiddenToo || IsWindowVisible(window)))
        search->found.push_back(window);
    return TRUE;
}
}

ChildProcess::ChildProcess(const std::string& program, const std::string& arguments, const std::string& folder)
{
    // With no application name passed, CreateProcessA takes the program from the command line, so
    // the quotes keep a path with spaces in one piece: "/opt/a b" with "-x" gives "Z:\opt\a b" in
    // quotes, then -x.
    std::string commandLine = "\"" + WindowsPath(program) + "\" " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info))
        return;
    // Only the process handle is kept, owned until the destructor; an unclosed thread handle would
    // leak with each start.
    CloseHandle(info.hThread);
    m_process = info.hProcess;
    m_processId = info.dwProcessId;
}

ChildProcess::~ChildProcess()
{
    if (m_process == nullptr)
        return;
    if (running())
        TerminateProcess(m_process, 1);
    // TerminateProcess returns before the program is gone, so the destructor gives it up to five
    // seconds to end.
    WaitForSingleObject(m_process, 5000);
    CloseHandle(m_process);
}

bool ChildProcess::running() const
{
    return m_process != nullptr && WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT;
}

void ChildProcess::waitForInputIdle()
{
    if (m_process != nullptr)
        WaitForInputIdle(m_process, 10000);
}

bool ChildProcess::waitForExit(DWORD milliseconds)
{
    return m_process != nullptr && WaitForSingleObject(m_process, milliseconds) == WAIT_OBJECT_0;
}

DWORD ChildProcess::exitCode() const
{
    // GetExitCodeProcess leaves this value alone when it fails, so a program that never started
    // also gives STILL_ACTIVE; started() tells the two apart.
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process, &code);
    return code;
}

std::vector<HWND> ChildProcess::topLevelWindows(bool hiddenToo) const
{
    Search search = {m_processId, hiddenToo, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND ChildProcess::waitForWindow(const std::function<bool(HWND)>& matches, bool hiddenToo) const
{
    HWND found = nullptr;
    if (started())
        WaitUntil(
            [&] {
                // The list is taken afresh on each try, so windows made since the last one count
                // too.
                for (HWND window : topLevelWindows(hiddenToo))
                    if (matches(window))
                        return (found = window) != nullptr;
                return false;
            },
            kWindowWait);
    return found;
}

HWND ChildProcess::waitForWindow(const std::string& title, bool hiddenToo) const
{
    return waitForWindow([&](HWND window) { return ForeignWindowText(window) == title; }, hiddenToo);
}
