#pragma once
// The conversations listed in the main window.
#include <windows.h>

// Connects szService/szTopic in the first free slot, lists and selects it.
BOOL ConnectConversation();
// Ends every listed conversation and empties the list.
void DisconnectAll();
// The slot whose name equals the list line's text (the first of equal ones), or -1.
int FindConversation(int listIndex);
// Abandons the slot's pending transaction, every one of the conversation's
// when none is pending, and clears the pending id.
void AbandonPending(int slot);
// Ends the conversation of the list line, when a slot has its name, and
// deletes the line; FALSE when no slot had it.
BOOL DisconnectLine(int listIndex);
