/*
 * Turns the tests' actions into window messages for another process and brings its text back as
 * narrow strings. Reads and clicks are sent, so their effect is complete when the call returns;
 * closing is posted and followed by a wait for the process to end. The list and page helpers pass
 * messages that Windows carries across processes, which is why they work on foreign handles.
 */
#include "pagiro_process.h"

#include <commctrl.h>

namespace {
// The first call measures, the second converts. Lengths are passed explicitly, so no terminator is
// counted, and empty text gives 0 bytes and an empty string.
std::string Narrow(const std::wstring& text)
{
    int bytes = WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), &narrow[0], bytes, nullptr, nullptr);
    return narrow;
}
}

PagiroProcess::PagiroProcess(const std::string& argument) : m_process(PAGIRO_EXE, argument)
{
    m_process.waitForInputIdle();
}

HWND PagiroProcess::WaitForWindow(const std::string& title)
{
    // The title must match exactly. Tests rely on this to tell the bare caption from one with a
    // file name in front.
    return m_process.waitForWindow([&](HWND window) { return TextOf(window) == title; });
}

HWND PagiroProcess::WaitForMessageBox(std::string* caption, std::string* text)
{
    // 0xFFFF is the id a standard message box gives its text, which sets it apart from the
    // program's other windows. Without a box the two outputs stay untouched.
    HWND box = m_process.waitForWindow([](HWND window) { return GetDlgItem(window, 0xFFFF) != nullptr; });
    if (box != nullptr) {
        *caption = TextOf(box);
        *text = TextOf(GetDlgItem(box, 0xFFFF));
    }
    return box;
}

bool PagiroProcess::Close(HWND sheet)
{
    // Posted because closing tears down the window that handles the message. The wait is limited
    // to 20 seconds, so a hanging program fails the test instead of blocking it.
    PostMessageW(sheet, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(sheet, IDCANCEL)));
    return m_process.waitForExit(20000);
}

std::string TextOf(HWND window)
{
    wchar_t text[1024] = L"";
    // WM_GETTEXT is sent directly because GetWindowText cannot read a control in another process.
    // The size is in characters with the terminator, so at most 1023 are returned.
    SendMessageW(window, WM_GETTEXT, sizeof text / sizeof text[0], reinterpret_cast<LPARAM>(text));
    return Narrow(text);
}

std::string ListLine(HWND list, int index)
{
    LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // A bad index gives LB_ERR, which is negative and must not reach the size below.
    if (length < 0)
        return std::string();
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    LRESULT read = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    // Drops the room kept for the terminator; a failed read leaves an empty string.
    text.resize(static_cast<size_t>(read > 0 ? read : 0));
    return Narrow(text);
}

std::vector<std::string> ListLines(HWND list)
{
    std::vector<std::string> lines;
    LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    // A failed count is -1, so the loop does not run and the result is empty.
    for (int line = 0; line < count; ++line)
        lines.push_back(ListLine(list, line));
    return lines;
}

void ChooseLine(HWND page, int listId, int line, WORD notification)
{
    HWND list = GetDlgItem(page, listId);
    // LB_SETCURSEL does not notify the parent, so the page would not react without the WM_COMMAND
    // that follows.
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
    // The sheet creates a page's window when it is first shown, so the handle is asked for after
    // the switch.
    SendMessageW(sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
    return ActivePage(sheet);
}
