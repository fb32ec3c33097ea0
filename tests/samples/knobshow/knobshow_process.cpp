/*
 * Starts the program as a separate process and watches it by polling. The wait functions list the
 * visible top-level windows again and again, keep those of the process, and match them by title or
 * as a message box. Destroying the object ends a process that still runs. ProgramCopy supplies a
 * private folder to start it from.
 */
#include "knobshow_process.h"

#include "knobshow_fixture.h"

#include <functional>
#include <vector>

namespace {

// Polls 200 times with 25 ms between, about five seconds, then tries once more after the last
// sleep.
bool WaitUntil(const std::function<bool()>& condition)
{
    for (int step = 0; step < 200; ++step) {
        if (condition())
            return true;
        Sleep(25);
    }
    return condition();
}

std::string WideTextOf(HWND window)
{
    WCHAR wide[1024] = L"";
    GetWindowTextW(window, wide, 1024);
    char text[2048] = "";
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

struct Search
{
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window))
        search->found.push_back(window);
    // TRUE keeps the enumeration going; FALSE would stop it at this window.
    return TRUE;
}

std::vector<HWND> WindowsOf(DWORD processId)
{
    Search search = {processId, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}

KnobshowProcess::KnobshowProcess(const std::string& program, const std::string& folder)
{
    // The quotes keep a path with spaces together as one program name.
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &info))
        return;
    CloseHandle(info.hThread);
    m_process = info.hProcess;
    m_processId = info.dwProcessId;
}

KnobshowProcess::~KnobshowProcess()
{
    if (m_process == nullptr)
        return;
    if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT)
        TerminateProcess(m_process, 1);
    // Termination is asynchronous, so this waits until the process is really gone and its program
    // file can be deleted.
    WaitForSingleObject(m_process, 5000);
    CloseHandle(m_process);
}

HWND KnobshowProcess::waitForWindow(const std::string& title)
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : WindowsOf(m_processId))
            if (WideTextOf(window) == title)
                found = window;
        return found != nullptr;
    });
    return found;
}

HWND KnobshowProcess::waitForMessageBox(std::string* caption, std::string* text)
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : WindowsOf(m_processId)) {
            char className[16] = "";
            GetClassNameA(window, className, sizeof className);
            HWND textControl = GetDlgItem(window, 0xFFFF);
            // Requires the standard dialog class and the text control together, so a dialog
            // without that control is passed over.
            if (lstrcmpA(className, "#32770") == 0 && textControl != nullptr) {
                found = window;
                *caption = WideTextOf(window);
                *text = WideTextOf(textControl);
            }
        }
        return found != nullptr;
    });
    return found;
}

bool KnobshowProcess::waitForExit(DWORD* exitCode)
{
    if (m_process == nullptr || WaitForSingleObject(m_process, 10000) != WAIT_OBJECT_0)
        return false;
    GetExitCodeProcess(m_process, exitCode);
    return true;
}

ProgramCopy::ProgramCopy()
{
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    char name[MAX_PATH] = "";
    GetTempFileNameA(temp, "ksh", 0, name);
    // GetTempFileName creates an empty file to reserve the name, and a folder cannot take that
    // name until the file is gone.
    DeleteFileA(name);
    m_folder = name;
    CreateDirectoryA(m_folder.c_str(), nullptr);
    CopyFileA((ProgramFolder() + "\\knobshow.exe").c_str(), program().c_str(), FALSE);
}

ProgramCopy::~ProgramCopy()
{
    // The copy goes first because only an empty folder can be removed. A running program's file
    // cannot be deleted, so the process must end before this object does.
    DeleteFileA(program().c_str());
    RemoveDirectoryA(m_folder.c_str());
}
