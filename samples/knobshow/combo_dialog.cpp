// The popdown combo with the codes menu, and the combo box of fruits.
#include "program.h"

#include "fruit_names.h"
#include "resource.h"
#include "shared_procs.h"

#include "suite/include/kdcontrols70.h"

namespace {

HMENU g_codesMenu;

// The 16-bit texts are made in 80-byte buffers.
constexpr int kWideChars = 80 / sizeof(WCHAR);

struct CodeCommand
{
    UINT command;
    const char* text;
};

const CodeCommand kCodeCommands[] = {
    {IDM_CODE_BOLD, "Bold was selected."},       {IDM_CODE_UNDERLINE, "Underline was selected."},
    {IDM_CODE_ITALICS, "Italics was selected."}, {IDM_CODE_SHADOW, "Shadow was selected."},
    {IDM_CODE_OUTLINE, "Outline was selected."},
};

constexpr WPARAM kWatermelons = 6;

// The popdown combo keeps its edit part at offset 0 of its window data and
// its button at offset 4.
HWND PopdownChild(HWND dialog, int offset)
{
    return reinterpret_cast<HWND>(LONG_PTR(GetWindowLongA(GetDlgItem(dialog, IDC_POPDOWN_COMBO), offset)));
}

void ShowInPopdownEdit(HWND dialog, const char* text)
{
    WCHAR wide[kWideChars];
    g_shared.K6azTowz(text, wide);
    SendMessageA(PopdownChild(dialog, 0), KPDC_SETTEXTW, 0, reinterpret_cast<LPARAM>(wide));
}

void OpenComboDialog(HWND dialog)
{
    g_codesMenu = LoadMenuA(g_instance, "Codes");
    g_shared.DBMSetPopupMenu(PopdownChild(dialog, 4), GetSubMenu(g_codesMenu, 0));
    for (const char* fruit : kFruits) {
        WCHAR wide[kWideChars];
        g_shared.K6azTowz(fruit, wide);
        SendDlgItemMessageA(dialog, IDC_FRUIT_COMBO, KCOMBO_ADDSTRINGW, 0, reinterpret_cast<LPARAM>(wide));
    }
    SendDlgItemMessageA(dialog, IDC_FRUIT_COMBO, CB_SETCURSEL, kWatermelons, 0);
    ShowInPopdownEdit(dialog, "Outline was selected.");
}

}

extern "C" INT_PTR CALLBACK ComboDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OpenComboDialog(dialog);
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            INT_PTR result = DefaultDialogMessage(dialog, message, wParam, lParam);
            DestroyMenu(g_codesMenu);
            g_codesMenu = nullptr;
            return result;
        }
        for (const CodeCommand& code : kCodeCommands)
            if (code.command == LOWORD(wParam))
                ShowInPopdownEdit(dialog, code.text);
        break;
    }
    return DefaultDialogMessage(dialog, message, wParam, lParam);
}
