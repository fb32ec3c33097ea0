#pragma once
// A program a test starts as a user starts it, with a command line: its
// windows found from this process, its end waited for, and the program ended
// on teardown if it still runs.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class ChildProcess
{
public:
    // program: a Windows path, or a Unix path (reached through drive Z:);
    // arguments: the command line after the program's quoted name; folder: its
    // current folder (this process's when empty).
    explicit ChildProcess(const std::string& program, const std::string& arguments = "",
                          const std::string& folder = "");
    ~ChildProcess();  // ends the program if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_process != nullptr; }
    DWORD id() const { return m_processId; }
    bool running() const;
    // Waits until the program waits for input (its first window is up), up to ten seconds.
    void waitForInputIdle();
    // True once the program has ended within the time.
    bool waitForExit(DWORD milliseconds);
    // The exit code, STILL_ACTIVE while the program runs.
    DWORD exitCode() const;

    // The program's top-level windows: the visible ones, or all.
    std::vector<HWND> topLevelWindows(bool hiddenToo = false) const;
    // The first top-level window that matches, waited for up to ten seconds;
    // NULL when none came.
    HWND waitForWindow(const std::function<bool(HWND)>& matches, bool hiddenToo = false) const;
    // The same, for the window with that title (read through the wide-character messages).
    HWND waitForWindow(const std::string& title, bool hiddenToo = false) const;

private:
    HANDLE m_process = nullptr;
    DWORD m_processId = 0;
};
