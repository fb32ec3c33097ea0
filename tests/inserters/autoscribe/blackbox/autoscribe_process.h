#pragma once
// autoscribe.exe started as a user starts it, and its windows found and
// answered from this process.
#include <windows.h>

#include <functional>
#include <string>

struct ChildBox
{
    std::string caption;
    std::string text;
    bool operator==(const ChildBox& other) const { return caption == other.caption && text == other.text; }
};

class AutoscribeProcess
{
public:
    AutoscribeProcess();
    ~AutoscribeProcess();  // ends a copy that still runs
    AutoscribeProcess(const AutoscribeProcess&) = delete;
    AutoscribeProcess& operator=(const AutoscribeProcess&) = delete;

    DWORD id() const { return m_process.dwProcessId; }
    // The exit code once the program ended within the time, else -1.
    int wait(DWORD milliseconds = 10000);
    bool running() const { return WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT; }

    // A top-level window of the program with that class (NULL: any) and title,
    // waited for up to five seconds; NULL when none came.
    HWND waitForWindow(const char* className, const char* title);
    // The next message box of the program, read and closed with OK.
    ChildBox takeBox();
    // A dialog of the program other than its command inserter, by caption.
    HWND waitForDialog(const char* caption) { return waitForWindow("#32770", caption); }

private:
    PROCESS_INFORMATION m_process = {};
};

// Waits up to five seconds for the condition, checking every 20 ms.
bool WaitUntil(const std::function<bool()>& condition);

// Clicks a button of another program's window (posted, as its handler may run
// a modal dialog).
void Click(HWND dialog, int id);
