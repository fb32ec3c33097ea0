#include "detection.h"

#include "autoscribe_state.h"
#include "inserter_messages.h"
#include "resource.h"
#include "shared_procs.h"
#include "target_environments.h"

#include "platform/boundary_guard.h"
#include "suitelink/binding/shared_code_folder.h"

#include <vector>

namespace {
void OnPasteInit(HWND dialog)
{
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    SetWindowPos(dialog, nullptr, desktop.right / 2 - 155, desktop.bottom / 2 - 44, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    bool checked = false;
    for (const TargetEnvironment& target : kTargetEnvironments) {
        const TargetIdentity& identity = target.identity;
        EnableWindow(GetDlgItem(dialog, identity.pasteButton), *identity.flag);
        if (*identity.flag && !checked) {
            CheckDlgButton(dialog, identity.pasteButton, BST_CHECKED);
            checked = true;
        }
    }
}

void OnPasteOk(HWND dialog)
{
    for (const TargetEnvironment& choice : kTargetEnvironments) {
        if (IsDlgButtonChecked(dialog, choice.identity.pasteButton) != BST_CHECKED)
            continue;
        for (const TargetEnvironment& target : kTargetEnvironments)
            *target.identity.flag = &target == &choice;
        titleId = choice.identity.titleId;
        return;
    }
}
}

INT_PTR CALLBACK PasteDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        OnPasteInit(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            OnPasteOk(dialog);
            EndDialog(dialog, TRUE);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, FALSE);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

void ChdirSharedCodeFolder()
{
    HKEY key;
    if (RegOpenKeyA(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, &key) != ERROR_SUCCESS)
        return;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key, SHARED_CODE_VALUE, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // One byte more than the value, so a string stored without its
        // terminator still ends inside the buffer.
        std::vector<char> folder(size + 1, '\0');
        BYTE* buffer = reinterpret_cast<BYTE*>(folder.data());
        if (RegQueryValueExA(key, SHARED_CODE_VALUE, nullptr, nullptr, buffer, &size) == ERROR_SUCCESS)
            SetCurrentDirectoryA(folder.data());
    }
    RegCloseKey(key);
}

BOOL DetectTargetsAndBind()
{
    int found = 0;
    for (const TargetEnvironment& target : kTargetEnvironments) {
        const TargetIdentity& identity = target.identity;
        *identity.flag = FindWindowA(identity.detectionClass, nullptr) != nullptr;
        if (*identity.flag) {
            titleId = identity.titleId;
            found++;
        }
    }
    if (found == 0) {
        ShowInserterMessage(IDS_NO_CODE_WINDOW);
        return FALSE;
    }
    if (found > 1 && !DialogBoxParamA(g_hInstance, MAKEINTRESOURCEA(IDD_PASTE), nullptr, Guarded<PasteDlgProc>, 0))
        return FALSE;
    ChdirSharedCodeFolder();
    if (!BindSharedProcs()) {
        ShowInserterMessage(IDS_NO_SHARED_DLLS);
        return FALSE;
    }
    return TRUE;
}
