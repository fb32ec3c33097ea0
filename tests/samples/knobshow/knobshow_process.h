#pragma once
// A started knobshow.exe, driven from outside as the desktop would: its
// windows and boxes found by process and read with the wide-character
// messages (which carry text between processes under Wine).
#include <windows.h>

#include <string>

class KnobshowProcess
{
public:
    // Starts the program at that path with that folder current.
    KnobshowProcess(const std::string& program, const std::string& folder);
    ~KnobshowProcess();
    KnobshowProcess(const KnobshowProcess&) = delete;
    KnobshowProcess& operator=(const KnobshowProcess&) = delete;

    bool started() const { return m_process != nullptr; }
    // A visible top-level window of the process with that title, waiting a few seconds.
    HWND waitForWindow(const std::string& title);
    // A message box of the process, waiting a few seconds.
    HWND waitForMessageBox(std::string* caption, std::string* text);
    // Waits for the end; false when the process still runs.
    bool waitForExit(DWORD* exitCode);

private:
    HANDLE m_process = nullptr;
    DWORD m_processId = 0;
};

// A folder of the test's own in the temporary folder, with a copy of
// knobshow.exe in it; removed with what it holds at the end.
class ProgramCopy
{
public:
    ProgramCopy();
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    const std::string& folder() const { return m_folder; }
    std::string program() const { return m_folder + "\\knobshow.exe"; }

private:
    std::string m_folder;
};
