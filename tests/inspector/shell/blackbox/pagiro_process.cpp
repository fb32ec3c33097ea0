#include "pagiro_process.h"

#include <commctrl.h>

namespace {
const int kWaitSteps = 200;
const DWORD kStepMilliseconds = 50;

// Under Wine every Unix path is reachable through drive Z:.
std::string WindowsPath(std::string path)
{
    for (char& ch : path)
        if (ch == '/')
            ch = '\\';
    return "Z:" + path;
}

std::string Narrow(const std::wstring& text)
{
    int bytes = WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), &narrow[0], bytes, nullptr, nullptr);
    return narrow;
}

struct Search
{
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM lParam)
{
    Search* search = reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window))
        search->found.push_back(window);
    return TRUE;
}
}

PagiroProcess::PagiroProcess(const std::string& argument)
{
    std::string commandLine = "\"" + WindowsPath(PAGIRO_EXE) + "\" " + argument;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return;
    CloseHandle(info.hThread);
    m_process = info.hProcess;
    m_processId = info.dwProcessId;
    WaitForInputIdle(m_process, 10000);
}

PagiroProcess::~PagiroProcess()
{
    if (m_process == nullptr)
        return;
    if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT)
        TerminateProcess(m_process, 1);
    WaitForSingleObject(m_process, 5000);
    CloseHandle(m_process);
}

std::vector<HWND> PagiroProcess::TopLevelWindows() const
{
    Search search = {m_processId, {}};
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND PagiroProcess::WaitForWindow(const std::string& title)
{
    for (int step = 0; step < kWaitSteps && started(); step++) {
        for (HWND window : TopLevelWindows())
            if (TextOf(window) == title)
                return window;
        Sleep(kStepMilliseconds);
    }
    return nullptr;
}

HWND PagiroProcess::WaitForMessageBox(std::string* caption, std::string* text)
{
    for (int step = 0; step < kWaitSteps && started(); step++) {
        for (HWND window : TopLevelWindows()) {
            HWND textControl = GetDlgItem(window, 0xFFFF);
            if (textControl == nullptr)
                continue;
            *caption = TextOf(window);
            *text = TextOf(textControl);
            return window;
        }
        Sleep(kStepMilliseconds);
    }
    return nullptr;
}

bool PagiroProcess::Close(HWND sheet)
{
    PostMessageW(sheet, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(sheet, IDCANCEL)));
    return WaitForSingleObject(m_process, 20000) == WAIT_OBJECT_0;
}

DWORD PagiroProcess::exitCode() const
{
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(m_process, &code);
    return code;
}

std::string TextOf(HWND window)
{
    wchar_t text[1024] = L"";
    SendMessageW(window, WM_GETTEXT, sizeof text / sizeof text[0], reinterpret_cast<LPARAM>(text));
    return Narrow(text);
}

std::string ListLine(HWND list, int index)
{
    LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return std::string();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    LRESULT read = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(read > 0 ? read : 0));
    return Narrow(text);
}

std::vector<std::string> ListLines(HWND list)
{
    std::vector<std::string> lines;
    LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (int line = 0; line < count; ++line)
        lines.push_back(ListLine(list, line));
    return lines;
}

void ChooseLine(HWND page, int listId, int line, WORD notification)
{
    HWND list = GetDlgItem(page, listId);
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(listId, notification), reinterpret_cast<LPARAM>(list));
}

void PressButton(HWND dialog, int buttonId)
{
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, buttonId)));
}

HWND ActivePage(HWND sheet)
{
    return reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

int ActivePageIndex(HWND sheet)
{
    return static_cast<int>(SendMessageW(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(ActivePage(sheet)), 0));
}

HWND ActivatePage(HWND sheet, int index)
{
    SendMessageW(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
    return ActivePage(sheet);
}
