#include "samples/vo7dde/transactions.h"

#include "samples/vo7dde/returned_data.h"
#include "samples/vo7dde/vo7dde_state.h"

#include <cstring>

namespace {
const UINT TRANSACTION_TYPE[] = {XTYP_EXECUTE, XTYP_POKE, XTYP_REQUEST};
const char* const FAILED_TEXT[] = {"Execute Transaction Failed.", "Poke Transaction Failed.",
                                   "Request Transaction Failed."};

void ShowRequestReturn(HWND owner, const char* item, HDDEDATA data)
{
    char text[DATA_SIZE];
    FormatReturnedText(text, sizeof text, item, data);
    MessageBoxA(owner, text, "DDE Request Return", MB_SYSTEMMODAL | MB_ICONINFORMATION);
}
}

void ShowTransactionFailed(HWND owner, TransactionKind kind)
{
    MessageBoxA(owner, FAILED_TEXT[kind], "VO7DDE", MB_SYSTEMMODAL | MB_ICONERROR);
}

void RunTransaction(HWND owner, int slot, TransactionKind kind, const char* data, BOOL useDataHandle,
                    const char* item)
{
    // An item longer than a string handle holds gets no handle: the server
    // would never see it, so the transaction fails here.
    HSZ itemName = nullptr;
    if (kind != TRANSACTION_EXECUTE) {
        itemName = DdeCreateStringHandleA(idInst, item, CP_WINANSI);
        if (itemName == nullptr) {
            ShowTransactionFailed(owner, kind);
            return;
        }
    }

    LPBYTE bytes = nullptr;
    DWORD length = 0;
    if (kind != TRANSACTION_REQUEST && useDataHandle) {
        HDDEDATA handle = DdeCreateDataHandle(idInst, reinterpret_cast<LPBYTE>(const_cast<char*>(data)), DATA_SIZE,
                                              0, nullptr, CF_TEXT, 0);
        bytes = reinterpret_cast<LPBYTE>(handle);
        length = static_cast<DWORD>(-1);
    } else if (kind != TRANSACTION_REQUEST) {
        bytes = reinterpret_cast<LPBYTE>(const_cast<char*>(data));
        length = static_cast<DWORD>(strlen(data) + 1);
    }

    HDDEDATA result = DdeClientTransaction(bytes, length, hConv[slot], itemName, CF_TEXT, TRANSACTION_TYPE[kind],
                                           transactionTimeout, &dwXactResult);
    if (itemName != nullptr)
        DdeFreeStringHandle(idInst, itemName);
    // A synchronous execute or poke is done only when acknowledged: Wine
    // returns TRUE for a poke the server refused, and only the status says so.
    bool synchronous = transactionTimeout != TIMEOUT_ASYNC;
    if (synchronous && kind != TRANSACTION_REQUEST && !(LOWORD(dwXactResult) & DDE_FACK))
        result = nullptr;
    if (result == nullptr) {
        ShowTransactionFailed(owner, kind);
        return;
    }
    if (!synchronous) {
        dwPendingXact[slot] = dwXactResult;
    } else if (kind == TRANSACTION_REQUEST) {
        ShowRequestReturn(owner, item, result);
        DdeFreeDataHandle(result);
    }
}
