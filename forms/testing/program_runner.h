#pragma once
// A form program started by a test, for black-box checks from outside:
// waits for its windows, and for its end; a program still running when the
// runner goes is ended.
#include <windows.h>

#include <string>

namespace forms {

class ProgramRunner
{
public:
    // program: a file name beside the test program, or a full path.
    explicit ProgramRunner(const std::string& program, const std::string& arguments = std::string());
    ~ProgramRunner();
    ProgramRunner(const ProgramRunner&) = delete;
    ProgramRunner& operator=(const ProgramRunner&) = delete;

    bool Started() const { return m_process.hProcess != nullptr; }
    // The program's top-level window of that caption (and class, if given),
    // waited for up to timeoutMs; NULL when none came.
    HWND WaitForWindow(const std::string& caption, const char* className = nullptr, DWORD timeoutMs = 20000) const;
    // True when the program ended within the time; exitCode is then its code.
    bool WaitForExit(DWORD timeoutMs, DWORD& exitCode);

private:
    PROCESS_INFORMATION m_process = {};
};

// A child window's text by id (a message box's text is the static 0xFFFF).
std::string DialogItemText(HWND dialog, int id);
// Clicks the child button of that caption (posted, as from outside).
bool ClickButton(HWND window, const std::string& caption);

}
