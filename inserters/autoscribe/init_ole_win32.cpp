#include "init_ole.h"

#include "autoscribe_state.h"
#include "inserter_messages.h"
#include "main_window.h"
#include "resource.h"
#include "target_environments.h"
#include "typer.h"

#include "platform/boundary_guard.h"

#include <cstdio>

namespace {
struct OleApplication
{
    int bit;
    UINT objectId;
    UINT productId;
};

const OleApplication kApplications[] = {
    {kInitLexaro, IDS_OBJECT_LEXARO, IDS_PRODUCT_LEXARO},
    {kInitVizmora, IDS_OBJECT_VIZMORA, IDS_PRODUCT_VIZMORA},
    {kInitTabulon, IDS_OBJECT_TABULON, IDS_PRODUCT_TABULON},
};

void MoveToDesktopCentre(HWND dialog, HWND after, int dx, int dy, UINT flags)
{
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    SetWindowPos(dialog, after, desktop.right / 2 - dx, desktop.bottom / 2 - dy, 0, 0, SWP_NOSIZE | flags);
}

bool IsChecked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

int RunDialog(int id, DLGPROC procedure)
{
    return static_cast<int>(DialogBoxParamA(g_hInstance, MAKEINTRESOURCEA(id), nullptr, procedure, 0));
}

// The two placement steps and their lines; stops at the first that fails.
void PlaceAndWrite(int bits, const char* declaration, const char* initialisation, UINT reminderId)
{
    if (declaration[0] != '\0') {
        if (RunDialog(IDD_PLACE_DECL, Guarded<PlaceCaretDlgProc>) == 0)
            return;
        if (!WriteOleLines(bits, declaration, 0))
            return;
    }
    if (RunDialog(IDD_PLACE_INIT, Guarded<PlaceCaretDlgProc>) == 0)
        return;
    WriteOleLines(bits, initialisation, 1);
    if (reminderId != 0) {
        char reminder[256] = "";
        LoadStringA(g_hInstance, reminderId, reminder, sizeof reminder);
        MessageBoxA(hwndMain, reminder, LoadTitleText(), MB_ICONWARNING);
    }
}
}

BOOL WriteOleLines(int bits, const char* lineTemplate, int)
{
    for (const OleApplication& application : kApplications) {
        if ((bits & application.bit) == 0)
            continue;
        char object[10] = "";
        char product[128] = "";
        LoadStringA(g_hInstance, application.objectId, object, sizeof object);
        LoadStringA(g_hInstance, application.productId, product, sizeof product);
        char line[256];
        // The templates are the program's own strings; Ledgerine's declaration
        // takes only the object.
        snprintf(line, sizeof line, lineTemplate, object, product);
        if (!g_typeLine(line, FALSE))
            return FALSE;
    }
    return TRUE;
}

int WINAPI OnInitOleButton(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD)
{
    HWND inserter = ActivateInserter();
    ShowWindow(inserter, SW_HIDE);
    bInserterActive = FALSE;
    LoadTitleText();

    const OleTemplates& templates = CurrentTarget().ole;
    char declaration[128] = "";
    char initialisation[128] = "";
    if (templates.declaration != 0)
        LoadStringA(g_hInstance, templates.declaration, declaration, sizeof declaration);
    LoadStringA(g_hInstance, templates.initialisation, initialisation, sizeof initialisation);

    int bits = RunDialog(IDD_INIT_OLE, Guarded<InitOleDlgProc>);
    if (bits == 0)
        ShowInserterMessage(IDS_NOTHING_TO_DO);
    else if (bits > 0)
        PlaceAndWrite(bits, declaration, initialisation, templates.reminder);

    ShowWindow(inserter, SW_SHOWNORMAL);
    bInserterActive = TRUE;
    return 0;
}

INT_PTR CALLBACK InitOleDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        MoveToDesktopCentre(dialog, nullptr, 160, 72, SWP_NOZORDER);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            int bits = (IsChecked(dialog, IDC_INIT_LEXARO) ? kInitLexaro : 0) +
                       (IsChecked(dialog, IDC_INIT_VIZMORA) ? kInitVizmora : 0) +
                       (IsChecked(dialog, IDC_INIT_TABULON) ? kInitTabulon : 0);
            EndDialog(dialog, bits);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, -1);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK PlaceCaretDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        MoveToDesktopCentre(dialog, HWND_TOPMOST, 185, 56, 0);
        HWND top;
        HWND editor;
        char quote;
        if (!FindTargetEditor(&top, &editor, &quote)) {
            ShowInserterMessage(-1);
            EndDialog(dialog, 0);
            return TRUE;
        }
        AttachAndFocus(top, editor);
        return FALSE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            EndDialog(dialog, 1);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}
