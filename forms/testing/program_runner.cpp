#include "forms/testing/program_runner.h"

#include "forms/application.h"

namespace forms {

namespace {
struct ButtonSearch
{
    std::string caption;
    HWND found = nullptr;
};

std::string WindowText(HWND window)
{
    char text[1024] = "";
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

BOOL CALLBACK MatchButton(HWND window, LPARAM search)
{
    auto* wanted = reinterpret_cast<ButtonSearch*>(search);
    if (WindowText(window) != wanted->caption)
        return TRUE;
    wanted->found = window;
    return FALSE;
}
}

ProgramRunner::ProgramRunner(const std::string& program, const std::string& arguments)
{
    std::string path = program.find('\\') == std::string::npos ? ProgramFolder() + program : program;
    std::string commandLine = "\"" + path + "\"" + (arguments.empty() ? "" : " " + arguments);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (!::CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &m_process))
        m_process = {};
}

ProgramRunner::~ProgramRunner()
{
    if (m_process.hProcess == nullptr)
        return;
    if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
        ::TerminateProcess(m_process.hProcess, 2);
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
}

HWND ProgramRunner::WaitForWindow(const std::string& caption, const char* className, DWORD timeoutMs) const
{
    for (DWORD waited = 0; Started(); waited += 50) {
        for (HWND window = ::FindWindowExA(nullptr, nullptr, className, caption.c_str()); window != nullptr;
             window = ::FindWindowExA(nullptr, window, className, caption.c_str())) {
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            if (owner == m_process.dwProcessId && ::IsWindowVisible(window))
                return window;
        }
        if (waited >= timeoutMs || ::WaitForSingleObject(m_process.hProcess, 50) != WAIT_TIMEOUT)
            return nullptr;
    }
    return nullptr;
}

bool ProgramRunner::WaitForExit(DWORD timeoutMs, DWORD& exitCode)
{
    if (!Started() || ::WaitForSingleObject(m_process.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return false;
    return ::GetExitCodeProcess(m_process.hProcess, &exitCode) != FALSE;
}

std::string DialogItemText(HWND dialog, int id)
{
    return WindowText(::GetDlgItem(dialog, id));
}

bool ClickButton(HWND window, const std::string& caption)
{
    ButtonSearch search{caption};
    ::EnumChildWindows(window, MatchButton, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr && ::PostMessageA(search.found, BM_CLICK, 0, 0);
}

}
