#pragma once
// The shared message through which the suite's command inserter talks to the
// program that opened it (its number is KshSharedMsg's).
//
// KMAC_INSERTTEXT carries a pointer in lParam, which means something only in
// the sender's own address space. The command inserter is a dialog of the
// shared code on the program's own thread and sends it from there; the same
// message posted, or sent from another thread or process, is not acted on.
// (So a test clicks the inserter's Insert with a posted BM_CLICK: a BM_CLICK
// sent from another thread makes the text arrive inside that foreign send.)
#include <windows.h>

enum class SharedNotice
{
    None,            // not the shared message, or not one to act on
    InsertText,      // lParam is the inserted command's text
    InserterClosed
};

// What a window procedure's message means, for a shared message number.
SharedNotice ReadSharedNotice(UINT sharedMessage, UINT message, WPARAM wParam);

// A code inserter's main window acting on the notice: the inserted text goes
// to insertText, and the inserter's closing posts WM_DESTROY to the window,
// which ends the program. FALSE when the message is not the shared one.
bool ActOnSharedNotice(UINT sharedMessage, HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                       void (*insertText)(LPSTR text));

// From the call on, every KMAC_INSERTTEXT taken from this thread's queue (by
// the program's loop or a modal dialog's) becomes WM_NULL before it is
// dispatched; until UnguardQueuedInsertText.
void GuardQueuedInsertText(UINT sharedMessage);
void UnguardQueuedInsertText();
