#pragma once
// autoscribe.exe started as a user starts it, and its windows found and
// answered from this process.
#include "tests/inserters/autoscribe/wait_until.h"

#include <windows.h>

#include <string>

// The autoscribe.exe built beside the test program.
std::string BuiltProgram();

struct ChildBox
{
    std::string caption;
    std::string text;
    bool operator==(const ChildBox& other) const { return caption == other.caption && text == other.text; }
};

class AutoscribeProcess
{
public:
    // The autoscribe.exe built beside the test program, or a copy elsewhere.
    explicit AutoscribeProcess(const std::string& program = BuiltProgram());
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
    // A window of the program that need not be visible (the recorder's).
    HWND waitForHiddenWindow(const char* className);
    // The next message box of the program, read and closed with OK.
    ChildBox takeBox();
    // A dialog of the program other than its command inserter, by caption.
    HWND waitForDialog(const char* caption) { return waitForWindow("#32770", caption); }

private:
    PROCESS_INFORMATION m_process = {};
};

// Clicks a button of another program's window (posted, as its handler may run
// a modal dialog).
void Click(HWND dialog, int id);
