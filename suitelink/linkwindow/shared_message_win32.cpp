#include "suitelink/linkwindow/shared_message.h"

#include "platform/boundary_guard.h"
#include "suite/include/kdcore70.h"

namespace {
UINT g_guardedMessage = 0;
HHOOK g_guardHook = nullptr;

LRESULT CALLBACK DropQueuedInsertText(int code, WPARAM wParam, LPARAM lParam)
{
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && g_guardedMessage != 0 && message->message == g_guardedMessage && message->wParam == KMAC_INSERTTEXT)
        message->message = WM_NULL;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
}

SharedNotice ReadSharedNotice(UINT sharedMessage, UINT message, WPARAM wParam)
{
    if (sharedMessage == 0 || message != sharedMessage)
        return SharedNotice::None;
    switch (wParam) {
    case KMAC_INSERTTEXT:
        return InSendMessage() ? SharedNotice::None : SharedNotice::InsertText;
    case KMAC_INSERTERCLOSED:
        return SharedNotice::InserterClosed;
    default:
        return SharedNotice::None;
    }
}

bool ActOnSharedNotice(UINT sharedMessage, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       void (*insertText)(LPSTR text))
{
    switch (ReadSharedNotice(sharedMessage, message, wParam)) {
    case SharedNotice::InsertText:
        insertText(reinterpret_cast<LPSTR>(lParam));
        break;
    case SharedNotice::InserterClosed:
        PostMessageA(window, WM_DESTROY, 0, 0);
        break;
    case SharedNotice::None:
        break;
    }
    return sharedMessage != 0 && message == sharedMessage;
}

void GuardQueuedInsertText(UINT sharedMessage)
{
    UnguardQueuedInsertText();
    g_guardedMessage = sharedMessage;
    g_guardHook = SetWindowsHookExA(WH_GETMESSAGE, Guarded<DropQueuedInsertText>, nullptr, GetCurrentThreadId());
}

void UnguardQueuedInsertText()
{
    if (g_guardHook != nullptr)
        UnhookWindowsHookEx(g_guardHook);
    g_guardHook = nullptr;
    g_guardedMessage = 0;
}
