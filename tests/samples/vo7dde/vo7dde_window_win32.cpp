/*
 * Builds the program's main window inside the test process and drives it with sent messages, so a
 * command or selection has been handled when the call returns. The list and slot queries read the
 * program's own globals, hwndConvList and hConv, so they describe the program rather than one
 * object. Dialog answers are posted instead, and the destructor clears what a finished window
 * would leave for the next test.
 */
#include "tests/samples/vo7dde/vo7dde_window.h"

#include "samples/vo7dde/main_window.h"
#include "samples/vo7dde/vo7dde_state.h"

Vo7ddeWindow::Vo7ddeWindow()
{
    m_window = CreateMainWindow(GetModuleHandleA(nullptr), nullptr);
    // A failed DDE start also leaves m_window null, so window() is the one check a test needs
    // after construction.
    if (m_window != nullptr && !StartDde()) {
        DestroyWindow(m_window);
        m_window = nullptr;
    }
}

Vo7ddeWindow::~Vo7ddeWindow()
{
    if (m_window != nullptr)
        DestroyWindow(m_window);
    // The window's end posts the quit message for the program's loop; the
    // test's own loops must not see it.
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        ;
    // This global outlives the window; resetting it keeps one test's timeout from reaching the
    // next.
    transactionTimeout = TIMEOUT_ASYNC;
}

void Vo7ddeWindow::command(int id) const
{
    SendMessageA(m_window, WM_COMMAND, id, 0);
}

std::vector<std::string> Vo7ddeWindow::lines() const
{
    std::vector<std::string> result;
    LRESULT count = SendMessageA(hwndConvList, LB_GETCOUNT, 0, 0);
    for (LRESULT line = 0; line < count; ++line) {
        char text[NAME_SIZE] = "";
        SendMessageA(hwndConvList, LB_GETTEXT, line, reinterpret_cast<LPARAM>(text));
        result.push_back(text);
    }
    return result;
}

int Vo7ddeWindow::selection() const
{
    return static_cast<int>(SendMessageA(hwndConvList, LB_GETCURSEL, 0, 0));
}

void Vo7ddeWindow::select(int line) const
{
    SendMessageA(hwndConvList, LB_SETCURSEL, line, 0);
}

int Vo7ddeWindow::connectedSlots() const
{
    int used = 0;
    for (HCONV conversation : hConv)
        used += conversation != nullptr;
    return used;
}

void AnswerDialog(HWND dialog, const std::vector<std::pair<int, std::string>>& texts, const std::vector<int>& checked,
                  int button)
{
    for (const auto& [id, text] : texts)
        SetDlgItemTextA(dialog, id, text.c_str());
    for (int id : checked)
        CheckDlgButton(dialog, id, BST_CHECKED);
    // Posted, so this returns before the dialog acts on the button and possibly closes.
    PostMessageA(dialog, WM_COMMAND, button, 0);
}

bool IsMessageBox(HWND dialog)
{
    // A system message box gives its text control the id 0xFFFF.
    return GetDlgItem(dialog, 0xFFFF) != nullptr;
}
