#pragma once
// Drives a started tokenscribe.exe from outside, as the desktop would: its
// windows and boxes are found by process, read with the wide-character
// messages (which carry text between processes under Wine), and answered.
#include <windows.h>

#include <functional>
#include <string>

class ScribeProcess
{
public:
    // Starts the program at that path, in that current folder (the test's own
    // when empty).
    explicit ScribeProcess(const std::string& program, const std::string& folder = "");
    ~ScribeProcess();
    ScribeProcess(const ScribeProcess&) = delete;
    ScribeProcess& operator=(const ScribeProcess&) = delete;

    bool started() const { return m_process != nullptr; }
    // A visible top-level window of the process with that title, waiting a few seconds.
    HWND waitForWindow(const std::string& title);
    // A message box of the process (its text in the static control 0xFFFF),
    // waiting a few seconds.
    HWND waitForMessageBox(std::string* caption, std::string* text);
    // Waits for the end; false when the process still runs.
    bool waitForExit(DWORD* exitCode);

private:
    HANDLE m_process = nullptr;
    DWORD m_processId = 0;
};

// Checks `condition` until it holds or a few seconds have passed.
bool WaitUntil(const std::function<bool()>& condition);
// The text of a window of any process.
std::string TextOf(HWND window);
// Clicks a control of another process through its queue, as a mouse click
// arrives (a click sent from here would run inside this process's send).
void Click(HWND dialog, int controlId);
