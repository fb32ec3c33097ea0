#include "samples/vo7dde/dialogs.h"

#include "samples/vo7dde/resource.h"

#include <string>

namespace {
HFONT g_aboutFont = nullptr;

// Each text control names a value of the program's version block, which
// replaces the name when the block has it.
void ShowVersionValues(HWND dialog)
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &handle);
    HGLOBAL memory = size != 0 ? GlobalAlloc(GMEM_MOVEABLE, size) : nullptr;
    if (memory == nullptr)
        return;
    void* block = GlobalLock(memory);
    if (GetFileVersionInfoA(path, handle, size, block)) {
        for (int id = IDC_FILE_DESCRIPTION; id <= IDC_FILE_DESCRIPTION + 4; ++id) {
            HWND control = GetDlgItem(dialog, id);
            if (control == nullptr)
                continue;
            char name[64] = "";
            GetWindowTextA(control, name, sizeof name);
            std::string query = std::string("\\StringFileInfo\\040904e4\\") + name;
            char* value = nullptr;
            UINT length = 0;
            if (VerQueryValueA(block, query.c_str(), reinterpret_cast<void**>(&value), &length) && value != nullptr)
                SetWindowTextA(control, value);
        }
    }
    GlobalUnlock(memory);
    GlobalFree(memory);
}

void SetTextFont(HWND dialog)
{
    g_aboutFont = CreateFontA(12, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | VARIABLE_PITCH, nullptr);
    for (int id = IDC_FILE_DESCRIPTION; id <= IDC_FILE_DESCRIPTION + 4; ++id) {
        if (HWND control = GetDlgItem(dialog, id))
            SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(g_aboutFont), FALSE);
    }
}
}

INT_PTR CALLBACK DdeAboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        CenterOnOwner(dialog, GetWindow(dialog, GW_OWNER));
        ShowVersionValues(dialog);
        SetTextFont(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            DeleteObject(g_aboutFont);
            g_aboutFont = nullptr;
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
