#include "extensions/tagsmith/tpc_boxes.h"

namespace {
const char kErrorCaption[] = "ERROR";
}

BOOL AskContinueWithoutFormat()
{
    return MessageBoxA(nullptr,
                       "The memory required to restore then entire Clipboard contents is not available.  Continue?",
                       kErrorCaption, MB_ICONQUESTION | MB_YESNO) == IDYES;
}

void ShowClipboardBusy(HWND owner)
{
    MessageBoxA(owner, "The Clipboard is in use by another program.  Nothing was changed; please try again.",
                kErrorCaption, MB_ICONEXCLAMATION | MB_OK);
}

void ShowClipboardNotRestored(HWND owner)
{
    MessageBoxA(owner, "The Clipboard is in use by another program.  Its earlier contents could not be put back.",
                kErrorCaption, MB_ICONEXCLAMATION | MB_OK);
}

void ShowCodeUnreadable(HWND owner)
{
    MessageBoxA(owner, "The third party code that was found could not be read from the Clipboard.", kErrorCaption,
                MB_ICONEXCLAMATION | MB_OK);
}
