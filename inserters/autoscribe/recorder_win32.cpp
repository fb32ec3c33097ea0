#include "recorder.h"

#include "autoscribe_state.h"
#include "cmdins_lib.h"
#include "inserter_messages.h"
#include "main_window.h"
#include "resource.h"
#include "settings.h"
#include "shared_procs.h"
#include "typer.h"

#include "platform/boundary_guard.h"

#include <new>
#include <string>

RecordedCommand* pRecordHead = nullptr;
RecordedCommand* pRecordTail = nullptr;

namespace {
const UINT_PTR kStateTimer = 1000;

bool IsShown(HWND dialog, int id)
{
    return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE;
}

void ShowPause(HWND dialog, bool pause)
{
    ShowWindow(GetDlgItem(dialog, IDC_RECORD_PAUSE), pause ? SW_SHOW : SW_HIDE);
    ShowWindow(GetDlgItem(dialog, IDC_RECORD_RESUME), pause ? SW_HIDE : SW_SHOW);
}

void EndRecording(HWND dialog)
{
    ReleaseRecorder(pRecorder);
    pRecorder = nullptr;
    hwndRecordDlg = nullptr;
    EndDialog(dialog, 0);
}

void AppendRecordedCommand(const std::string& text)
{
    // A node that cannot be allocated loses that one command.
    auto* node = new (std::nothrow) RecordedCommand{};
    if (node == nullptr)
        return;
    text.copy(node->text, text.size());
    if (pRecordTail == nullptr)
        pRecordHead = node;
    else
        pRecordTail->next = node;
    pRecordTail = node;
}

// Types every recorded command in order until the target is gone; a command
// that fails is lost alone. The list ends empty either way.
void ReplayRecordedCommands()
{
    bool typing = true;
    while (pRecordHead != nullptr) {
        RecordedCommand* node = pRecordHead;
        pRecordHead = node->next;
        if (typing)
            typing = CallOrFail([node] { return g_typeLine(node->text, TRUE); }, [] { return TRUE; }) != FALSE;
        delete node;
    }
    pRecordTail = nullptr;
}

void OnStop(HWND dialog)
{
    HCURSOR previous = nullptr;
    bool replayed = false;
    if (pRecorder != nullptr) {
        KillTimer(dialog, kStateTimer);
        pRecorder->lpOps->RecorderStop(pRecorder);
        ReleaseRecorder(pRecorder);
        pRecorder = nullptr;
        if (pRecordHead != nullptr) {
            bReplaying = TRUE;
            ShowWindow(dialog, SW_HIDE);
            previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
            replayed = true;
            ReplayRecordedCommands();
            bReplaying = FALSE;
        }
    }
    hwndRecordDlg = nullptr;
    if (replayed)
        SetCursor(previous);
    EndDialog(dialog, 0);
}

void OnInitDialog(HWND dialog)
{
    hwndRecordDlg = dialog;
    pRecorder = nullptr;
    pRecordHead = pRecordTail = nullptr;
    pRecorder = CreateRecorder(CMDINS_KIND_RECORDER);
    if (pRecorder == nullptr) {
        ShowInserterMessage(IDS_NO_MACRO_FACILITY);
        hwndRecordDlg = nullptr;
        EndDialog(dialog, 0);
        return;
    }
    SetWindowPos(dialog, HWND_TOPMOST, 5, 5, 0, 0, SWP_NOSIZE);
    ShowWindow(GetDlgItem(dialog, IDC_RECORD_RESUME), SW_HIDE);
    SetTimer(dialog, kStateTimer, 500, nullptr);
    if (pRecorder->lpOps->RecorderStart(pRecorder, "", "", Guarded<RecorderTextCallback>, 1) == 0) {
        ShowInserterMessage(IDS_MACRO_ERROR);
        if (IsDebugMode())
            ShowDebugErrorValue(pRecorder->lpOps->RecorderGetError(pRecorder));
        // Not left alive: the library's object goes with the dialog.
        EndRecording(dialog);
    }
}

void OnStateTimer(HWND dialog)
{
    DWORD state = 0;
    switch (pRecorder->lpOps->RecorderGetState(pRecorder, &state)) {
    case CMDINS_STATE_RECORDING:
        if (IsShown(dialog, IDC_RECORD_RESUME))
            ShowPause(dialog, true);
        break;
    case CMDINS_STATE_PAUSED:
        if (IsShown(dialog, IDC_RECORD_PAUSE))
            ShowPause(dialog, false);
        break;
    case CMDINS_STATE_STOPPED:
        KillTimer(dialog, kStateTimer);
        PostMessageA(dialog, WM_COMMAND, IDC_RECORD_STOP, 0);
        break;
    }
}
}

void WINAPI RecorderTextCallback(LPCWSTR text)
{
    std::string encoded;
    if (!EncodeRecordedText(text, g_shared.K6wzToaz, &encoded)) {
        ShowInserterMessage(IDS_TOKEN_TOO_LARGE);
        return;
    }
    AppendRecordedCommand(encoded);
}

int WINAPI OnRecordButton(DWORD, DWORD)
{
    HWND inserter = ActivateInserter();
    if (StartCmdIns(hwndLink, szLanguage) == 0) {
        ShowInserterMessage(IDS_NO_MACRO_FACILITY);
        return 0;
    }
    ShowWindow(inserter, SW_HIDE);
    bInserterActive = FALSE;
    DialogBoxParamA(g_hInstance, MAKEINTRESOURCEA(IDD_RECORD), nullptr, Guarded<RecordDlgProc>, 0);
    ShowWindow(inserter, SW_SHOWNORMAL);
    bInserterActive = TRUE;
    StopCmdIns();
    return 0;
}

INT_PTR CALLBACK RecordDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog(dialog);
        break;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_RECORD_STOP) {
            OnStop(dialog);
        } else if (LOWORD(wParam) == IDC_RECORD_PAUSE && pRecorder != nullptr) {
            if (pRecorder->lpOps->RecorderPause(pRecorder) != 0)
                ShowPause(dialog, false);
            else
                pRecorder->lpOps->RecorderGetError(pRecorder);
        } else if (LOWORD(wParam) == IDC_RECORD_RESUME && pRecorder != nullptr) {
            if (pRecorder->lpOps->RecorderResume(pRecorder) != 0)
                ShowPause(dialog, true);
            else
                pRecorder->lpOps->RecorderGetError(pRecorder);
        }
        break;
    case WM_TIMER:
        if (wParam == kStateTimer && pRecorder != nullptr)
            OnStateTimer(dialog);
        break;
    }
    // Every message returns FALSE: Esc and the close box do nothing.
    return FALSE;
}
