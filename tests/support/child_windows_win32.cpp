/*
 * Reads another program's windows as ANSI text and finds its message box by polling through
 * ChildProcess::waitForWindow. The caption and text are filled in only once a box is found.
 */
#include "child_windows.h"

std::string ForeignWindowText(HWND window)
{
    WCHAR wide[1024] = L"";
    GetWindowTextW(window, wide, 1024);
    char text[2048] = "";
    WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
    return text;
}

HWND WaitForMessageBox(const ChildProcess& program, std::string* caption, std::string* text)
{
    // The box counts only when its text control already has text, so a box still being set up is
    // tried again on the next poll.
    HWND box = program.waitForWindow([](HWND window) {
        char className[16] = "";
        char textClass[16] = "";
        GetClassNameA(window, className, sizeof className);
        HWND textControl = GetDlgItem(window, 0xFFFF);
        GetClassNameA(textControl, textClass, sizeof textClass);
        // A dialog's unnamed group box has the id too.
        return lstrcmpA(className, "#32770") == 0 && lstrcmpiA(textClass, "Static") == 0 &&
               !ForeignWindowText(textControl).empty();
    });
    if (box != nullptr) {
        *caption = ForeignWindowText(box);
        *text = ForeignWindowText(GetDlgItem(box, 0xFFFF));
    }
    return box;
}

void Click(HWND dialog, int controlId)
{
    PostMessageA(GetDlgItem(dialog, controlId), BM_CLICK, 0, 0);
}

bool IsAbove(HWND window, HWND other)
{
    // The walk goes down from the topmost window, so whichever of the two is met first is the
    // higher.
    for (HWND next = GetTopWindow(nullptr); next != nullptr; next = GetWindow(next, GW_HWNDNEXT)) {
        if (next == window)
            return true;
        if (next == other)
            return false;
    }
    return false;
}
