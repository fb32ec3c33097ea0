#pragma once
// One execute, poke or request in CF_TEXT on a conversation slot, in the
// current mode, with its failure box or the request's returned data.
#include <windows.h>

enum TransactionKind
{
    TRANSACTION_EXECUTE,
    TRANSACTION_POKE,
    TRANSACTION_REQUEST
};

// data: DATA_SIZE bytes, the text zero-padded, as a data handle sends it
// whole; item: the poke's or request's item name.
void RunTransaction(HWND owner, int slot, TransactionKind kind, const char* data, BOOL useDataHandle,
                    const char* item);
// The kind's failure box, "... Transaction Failed.".
void ShowTransactionFailed(HWND owner, TransactionKind kind);
