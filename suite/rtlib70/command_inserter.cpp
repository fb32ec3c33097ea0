// The command inserter: a modeless dialog of the dialog manager, owned by the
// program that opened it, which hands the program the typed command through
// the shared message.
#include "command_inserter.h"

#include "inserter_dialog.h"
#include "standin_failure.h"

#include "suite/include/kdcore70.h"
#include "suite/include/rtlib70.h"

#include <cstring>
#include <string>

namespace {

// What the open inserter was called with.
struct InserterCall
{
    HWND owner = nullptr;
    WORD atom = 0;
    DWORD flags = 0;
    std::string caption;
    std::string textA;
    std::string textB;
    KMACBUTTONPROC6 handlerA = nullptr;
    KMACBUTTONPROC2 handlerB = nullptr;
};

HINSTANCE g_module;
HWND g_inserter;
InserterCall g_call;

void SetUpButton(HWND dialog, int id, const std::string& text, bool hasHandler)
{
    HWND button = GetDlgItem(dialog, id);
    SetWindowTextA(button, text.c_str());
    ShowWindow(button, !text.empty() && hasHandler ? SW_SHOW : SW_HIDE);
}

void InsertText(HWND dialog)
{
    HWND edit = GetDlgItem(dialog, KMAC_ID_TEXT);
    std::string text(GetWindowTextLengthA(edit) + 1, '\0');
    GetWindowTextA(edit, &text[0], static_cast<int>(text.size()));
    SendMessageA(g_call.owner, KshSharedMsg(), KMAC_INSERTTEXT, reinterpret_cast<LPARAM>(text.c_str()));
}

void CloseInserter(HWND dialog)
{
    HWND owner = g_call.owner;
    DBMEndDialog(dialog, 0);
    if (IsWindow(owner))
        SendMessageA(owner, KshSharedMsg(), KMAC_INSERTERCLOSED, 0);
}

DWORD AsArgument(HWND window)
{
    return static_cast<DWORD>(reinterpret_cast<UINT_PTR>(window));
}

INT_PTR CALLBACK InserterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        g_inserter = dialog;
        SetWindowTextA(dialog, g_call.caption.c_str());
        SetUpButton(dialog, KMAC_ID_BUTTON_A, g_call.textA, g_call.handlerA != nullptr);
        SetUpButton(dialog, KMAC_ID_BUTTON_B, g_call.textB, g_call.handlerB != nullptr);
        SetPropA(dialog, KMAC_PROP_ATOM, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(g_call.atom)));
        SetPropA(dialog, KMAC_PROP_FLAGS, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(g_call.flags)));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case KMAC_ID_INSERT:
            InsertText(dialog);
            return TRUE;
        case KMAC_ID_CLOSE:
        case IDCANCEL:
            CloseInserter(dialog);
            return TRUE;
        case KMAC_ID_BUTTON_A:
            if (g_call.handlerA)
                g_call.handlerA(AsArgument(dialog), AsArgument(g_call.owner), 0, 0, 0, 0);
            return TRUE;
        case KMAC_ID_BUTTON_B:
            if (g_call.handlerB)
                g_call.handlerB(AsArgument(dialog), AsArgument(g_call.owner));
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        CloseInserter(dialog);
        return TRUE;
    case WM_DESTROY:
        RemovePropA(dialog, KMAC_PROP_ATOM);
        RemovePropA(dialog, KMAC_PROP_FLAGS);
        g_inserter = nullptr;
        return FALSE;
    }
    return FALSE;
}

std::string TextOrEmpty(LPCSTR text)
{
    return text ? text : "";
}

} // namespace

void SetInserterModule(HINSTANCE module)
{
    g_module = module;
}

void CloseInserterOnUnload()
{
    // The dialog's procedure goes with the library.
    if (g_inserter != nullptr)
        DestroyWindow(g_inserter);
}

extern "C" {

BOOL WINAPI KmacCommandInserter(WORD productAtom, LPCSTR language, HWND owner, DWORD flags, LPCSTR caption,
                                LPCSTR buttonTextA, LPCSTR buttonTextB, DWORD, KMACBUTTONPROC6 handlerA,
                                KMACBUTTONPROC2 handlerB)
{
    if (StandinMustFail("KmacCommandInserter") || g_inserter != nullptr || !IsWindow(owner) ||
        language == nullptr || strcmp(language, KD_LANG_US) != 0)
        return FALSE;
    g_call = InserterCall();
    g_call.owner = owner;
    g_call.atom = productAtom;
    g_call.flags = flags;
    g_call.caption = TextOrEmpty(caption);
    g_call.textA = TextOrEmpty(buttonTextA);
    g_call.textB = TextOrEmpty(buttonTextB);
    g_call.handlerA = handlerA;
    g_call.handlerB = handlerB;
    return DBMCreateDialogParam(g_module, IDD_COMMAND_INSERTER, owner, InserterDlgProc, 0) != nullptr;
}

BOOL WINAPI KmacCommandInserterClose(HWND)
{
    return FALSE;
}

} // extern "C"
