#include "ddx.h"

#include "win_app.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

void DDX_Check(CDataExchange* exchange, int id, BOOL& value)
{
    if (exchange->m_bFailed)
        return;
    HWND control = exchange->m_pDlgWnd->GetDlgItem(id);
    if (exchange->m_bSaveAndValidate)
        value = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    else
        SendMessageA(control, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool ParseInteger(const char* text, int* value)
{
    while (*text == ' ' || *text == '\t')
        text++;
    if (*text == '\0')
        return false;
    char* end = nullptr;
    errno = 0;
    long parsed = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    while (*end == ' ' || *end == '\t')
        end++;
    if (*end != '\0')
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

void DDX_Text(CDataExchange* exchange, int id, int& value)
{
    if (exchange->m_bFailed)
        return;
    HWND control = exchange->m_pDlgWnd->GetDlgItem(id);
    if (!exchange->m_bSaveAndValidate) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", value);
        SetWindowTextA(control, text);
        return;
    }
    CWindowHandle edit;
    edit.m_hWnd = control;
    std::string text = edit.GetWindowTextString();
    int parsed = 0;
    if (ParseInteger(text.c_str(), &parsed)) {
        value = parsed;
        return;
    }
    AfxMessageBox("Please enter an integer.", MB_OK | MB_ICONEXCLAMATION);
    SetFocus(control);
    SendMessageA(control, EM_SETSEL, 0, -1);
    exchange->m_bFailed = true;
}
