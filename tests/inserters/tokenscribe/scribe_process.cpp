#include "scribe_process.h"

#include <vector>

namespace {

constexpr int kWaitSteps = 200;
constexpr DWORD kStepMilliseconds = 25;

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
    return TRUE;
}

std::vector<HWND> WindowsOf(DWORD processId)
{
    Search search = {processId, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}

ScribeProcess::ScribeProcess(const std::string& program, const std::string& folder)
{
    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info))
        return;
    CloseHandle(info.hThread);
    m_process = info.hProcess;
    m_processId = info.dwProcessId;
}

ScribeProcess::~ScribeProcess()
{
    if (m_process == nullptr)
        return;
    if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT)
        TerminateProcess(m_process, 1);
    WaitForSingleObject(m_process, 5000);
    CloseHandle(m_process);
}

HWND ScribeProcess::waitForWindow(const std::string& title)
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : WindowsOf(m_processId))
            if (TextOf(window) == title)
                found = window;
        return found != nullptr;
    });
    return found;
}

HWND ScribeProcess::waitForMessageBox(std::string* caption, std::string* text)
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (HWND window : WindowsOf(m_processId)) {
            char className[16] = "";
            char textClass[16] = "";
            GetClassNameA(window, className, sizeof className);
            HWND textControl = GetDlgItem(window, 0xFFFF);
            GetClassNameA(textControl, textClass, sizeof textClass);
            // A dialog's unnamed group box has the id too.
            if (lstrcmpA(className, "#32770") == 0 && lstrcmpiA(textClass, "Static") == 0) {
                found = window;
                *caption = TextOf(window);
                *text = TextOf(textControl);
            }
        }
        return found != nullptr;
    });
    return found;
}

bool ScribeProcess::waitForExit(DWORD* exitCode)
{
    if (m_process == nullptr || WaitForSingleObject(m_process, 10000) != WAIT_OBJECT_0)
        return false;
    GetExitCodeProcess(m_process, exitCode);
    return true;
}

bool WaitUntil(const std::function<bool()>& condition)
{
    for (int step = 0; step < kWaitSteps; ++step) {
        if (condition())
            return true;
        Sleep(kStepMilliseconds);
    }
    return condition();
}

std::string TextOf(HWND window)
{
    WCHAR wide[1024] = L"";
    GetWindowTextW(window, wide, 1024);
    char text[2048] = "";
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

void Click(HWND dialog, int controlId)
{
    PostMessageA(GetDlgItem(dialog, controlId), BM_CLICK, 0, 0);
}
