#include "main_window.h"

#include "autoscribe_state.h"
#include "init_ole.h"
#include "inserter_messages.h"
#include "recorder.h"
#include "resource.h"
#include "settings.h"
#include "shared_procs.h"
#include "target_environments.h"
#include "typer.h"

#include "platform/boundary_guard.h"
#include "suitelink/linkwindow/link_window.h"
#include "suitelink/linkwindow/shared_message.h"

namespace {
const char kMainClass[] = "BRRTWClass";
const DWORD kInserterFlags = 3239;

// The first top-level window with the title that is not our own hidden main
// window (which carries the same title).
HWND FindInserterWindow(const char* title)
{
    HWND found = FindWindowA(nullptr, title);
    while (found != nullptr) {
        char className[32] = "";
        GetClassNameA(found, className, sizeof className);
        if (lstrcmpA(className, kMainClass) != 0)
            return found;
        found = FindWindowExA(nullptr, found, nullptr, title);
    }
    return nullptr;
}

// The text is copied as it stands: it is never used as a format.
void OnInsertText(LPSTR inserted)
{
    char text[1024];
    lstrcpynA(text, inserted, sizeof text);
    TypeCommand(text, TRUE);
}
}

HWND ActivateInserter()
{
    HWND found = nullptr;
    if (titleId != 0) {
        found = FindInserterWindow(LoadTitleText());
    } else {
        for (const TargetEnvironment& target : kTargetEnvironments) {
            titleId = target.identity.titleId;
            found = FindInserterWindow(LoadTitleText());
            if (found != nullptr)
                break;
        }
        if (found == nullptr)
            titleId++;  // where the search ended, one past the last title
    }
    if (found != nullptr) {
        SetForegroundWindow(found);
        SetActiveWindow(found);
    }
    return found;
}

INT_PTR CALLBACK TabulonWarningDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        RECT desktop;
        GetWindowRect(GetDesktopWindow(), &desktop);
        SetWindowPos(dialog, HWND_TOPMOST, desktop.right / 2 - 246, desktop.bottom / 2 - 123, 0, 0, SWP_NOSIZE);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            WriteTabulonWarningSuppressed(IsDlgButtonChecked(dialog, IDC_DONT_WARN_AGAIN) == BST_CHECKED);
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    }
    return FALSE;
}

BOOL OpenCommandInserter(HWND owner)
{
    LoadTitleText();
    char recordText[25] = "";
    char initOleText[25] = "";
    LoadStringA(g_hInstance, IDS_RECORD, recordText, sizeof recordText);
    LoadStringA(g_hInstance, IDS_INITIALIZE_OLE, initOleText, sizeof initOleText);
    int warning = CurrentTarget().identity.openingWarning;
    if (warning != 0 && IsTabulonWarningSuppressed() == 0 &&
        DialogBoxParamA(g_hInstance, MAKEINTRESOURCEA(warning), nullptr, Guarded<TabulonWarningDlgProc>, 0) == 0)
        return FALSE;
    if (!g_shared.KmacCommandInserter(0, szLanguage, owner, kInserterFlags, titleText, initOleText, recordText, 0,
                                      Guarded<OnInitOleButton>, Guarded<OnRecordButton>)) {
        ShowInserterMessage(IDS_NO_COMMAND_INSERTER);
        return FALSE;
    }
    bInserterActive = TRUE;
    return TRUE;
}

BOOL RegisterMainClass(HINSTANCE instance)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = GuardedWindowProc<MainWndProc>;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_AUTOSCRIBE));
    windowClass.lpszClassName = kMainClass;
    return RegisterClassA(&windowClass) != 0;
}

BOOL CreateMainWindow(HINSTANCE instance)
{
    HWND window = CreateWindowExA(0, kMainClass, LoadTitleText(), WS_POPUPWINDOW | WS_VISIBLE, -10, -10, 1, 1,
                                  nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        ShowInserterMessage(IDS_NO_MAIN_WINDOW);
        return FALSE;
    }
    ShowWindow(window, SW_SHOW);
    return TRUE;
}

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        hwndMain = window;
        if (!OpenCommandInserter(window))
            PostQuitMessage(0);
        HWND inserter = ActivateInserter();
        if (inserter != nullptr)
            SetClassLongPtrA(inserter, GCLP_HICON,
                             reinterpret_cast<LONG_PTR>(LoadIconA(g_hInstance, MAKEINTRESOURCEA(IDI_AUTOSCRIBE))));
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_ACTIVATE:
    case WM_ACTIVATEAPP:
        if (wParam == 0)
            break;
        if (bInserterActive)
            ActivateInserter();
        else if (hwndRecordDlg != nullptr)
            SetForegroundWindow(hwndRecordDlg);
        return 0;
    case WM_ENDSESSION:
        DestroyWindow(hwndLink);
        return 0;
    case WM_TIMER:
        KillTimer(window, 1);
        DestroyWindow(window);
        return 0;
    }
    UINT sharedMessage = g_shared.KshSharedMsg != nullptr ? g_shared.KshSharedMsg() : 0;
    if (!ActOnSharedNotice(sharedMessage, window, message, wParam, lParam, OnInsertText))
        return DefWindowProcA(window, message, wParam, lParam);
    return 0;
}

LRESULT CALLBACK GenericLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return LOWORD(ForwardLinkMessage(lpfnSavedLinkProc, window, message, wParam, lParam));
}
