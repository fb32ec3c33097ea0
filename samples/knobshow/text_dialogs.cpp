// The About dialog, the static controls with the file name entry, and the
// date entry with the popdown button and the status bar.
#include "program.h"

#include "resource.h"
#include "shared_procs.h"

#include "suite/include/kdcontrols70.h"

#include <string>

namespace {

const char* const kCategories[] = {"Personal", "Business", "School", "Doctor", "Dentist", "Vacation"};
constexpr UINT kFirstCategoryId = 5000;

// The squashed path follows the entry.
void CopyEntryToSquashedPath(HWND dialog)
{
    HWND entry = GetDlgItem(dialog, IDC_FILE_ENTRY);
    std::string text(GetWindowTextLengthA(entry) + 1, '\0');
    GetWindowTextA(entry, &text[0], int(text.size()));
    SetDlgItemTextA(dialog, IDC_SQUASHED_PATH, text.c_str());
}

void ShowToday(HWND dialog)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    KDATE today = {now.wYear, LOBYTE(now.wMonth), LOBYTE(now.wDay)};
    SendDlgItemMessageA(dialog, IDC_DATE, KDATE_SET, 0, reinterpret_cast<LPARAM>(&today));
}

void FillCategories(HWND dialog)
{
    HWND button = GetDlgItem(dialog, IDC_CATEGORIES);
    SetWindowTextA(button, "Categories");
    for (UINT position = 0; position < sizeof kCategories / sizeof kCategories[0]; ++position)
        g_shared.DBMInsertPopupMenuItem(button, position, MF_BYPOSITION, kFirstCategoryId + position,
                                        kCategories[position]);
}

}

extern "C" INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return 1;
    return DefaultDialogMessage(dialog, message, wParam, lParam);
}

extern "C" INT_PTR CALLBACK StaticDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // The entry is the first tab stop, so the focus the dialog sets
        // after this stays there.
        SetFocus(GetDlgItem(dialog, IDC_FILE_ENTRY));
        SetDlgItemTextA(dialog, IDC_SQUASHED_PATH, szSharedCodePath);
        SetDlgItemTextA(dialog, IDC_FILE_ENTRY, szSharedCodePath);
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_FILE_ENTRY && HIWORD(wParam) == EN_CHANGE)
            CopyEntryToSquashedPath(dialog);
        break;
    }
    return DefaultDialogMessage(dialog, message, wParam, lParam);
}

extern "C" INT_PTR CALLBACK GroupBoxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        ShowToday(dialog);
        FillCategories(dialog);
        return 1;
    }
    return DefaultDialogMessage(dialog, message, wParam, lParam);
}
