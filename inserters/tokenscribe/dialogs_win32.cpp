#include "program.h"

#include "compiler_choice.h"
#include "edit_window.h"
#include "resource.h"
#include "shared_procs.h"

#include "platform/boundary_guard.h"

int WINAPI CompilersButton(DWORD, DWORD)
{
    g_shared.DBMDialogBoxParam(g_instance, IDD_COMPILERS, g_inserterWindow, Guarded<CompilerDlgProc>, 0);
    return 0;
}

INT_PTR CALLBACK CompilerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        CheckRadioButton(dialog, IDC_VISUALCPP, IDC_DELPHI, IsCompiler(g_compiler) ? g_compiler : IDC_VISUALCPP);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK: {
            HWND edit = nullptr;
            for (int compiler = IDC_VISUALCPP; compiler <= IDC_DELPHI; ++compiler) {
                if (IsDlgButtonChecked(dialog, compiler) == BST_CHECKED) {
                    g_compiler = compiler;
                    WriteCompilerType(compiler);
                    ForgetEditWindows();
                    edit = FindEditWindow(compiler);
                }
            }
            g_shared.DBMEndDialog(dialog, 0);
            if (edit == nullptr)
                ShowCompilerNotRunning();
            return TRUE;
        }
        case IDCANCEL:
            g_shared.DBMEndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return g_shared.DBMDefDlgProc(dialog, static_cast<WORD>(message), wParam, lParam);
}

INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            g_shared.DBMEndDialog(dialog, 1);
            return TRUE;
        }
        break;
    }
    return g_shared.DBMDefDlgProc(dialog, static_cast<WORD>(message), wParam, lParam);
}
