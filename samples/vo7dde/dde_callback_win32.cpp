#include "samples/vo7dde/dde_callback.h"

#include "samples/vo7dde/returned_data.h"
#include "samples/vo7dde/returned_text.h"
#include "samples/vo7dde/vo7dde_state.h"

namespace {
// What a completed poke or execute hands over: a flag, not a data handle.
const HDDEDATA ACKNOWLEDGED = reinterpret_cast<HDDEDATA>(TRUE);

void ClearPending(DWORD transaction)
{
    for (int slot = 0; slot < MAX_CONVERSATIONS; ++slot) {
        if (dwPendingXact[slot] == transaction) {
            dwPendingXact[slot] = 0;
            return;
        }
    }
}
}

HDDEDATA CALLBACK DdeSampleCallback(UINT type, UINT, HCONV conversation, HSZ, HSZ item, HDDEDATA data,
                                    ULONG_PTR transaction, ULONG_PTR)
{
    if (type != XTYP_XACT_COMPLETE)
        return nullptr;
    ClearPending(static_cast<DWORD>(transaction));

    char itemName[NAME_SIZE] = "";
    if (item != nullptr)
        DdeQueryStringA(idInst, item, itemName, sizeof itemName, CP_WINANSI);
    // Wine keeps a completed transaction queued in its conversation and checks
    // every later reply against it, so no later transaction there would ever
    // complete; abandoning it by id removes nothing, abandoning them all does.
    // At most one is pending per conversation, and it has just completed.
    // Done once the item's name is read (the item handle goes with it) and
    // before the box, whose loop may already carry the next reply.
    DdeAbandonTransaction(idInst, conversation, 0);
    char text[DATA_SIZE] = "";
    if (data == nullptr) {
        AppendText(text, sizeof text, itemName);
        AppendText(text, sizeof text, "\nFailed!\n");
    } else if (item == nullptr) {
        AppendText(text, sizeof text, "DDE Execute Transaction\nReturned Successfully");
    } else {
        FormatReturnedText(text, sizeof text, itemName, data == ACKNOWLEDGED ? nullptr : data);
    }
    MessageBoxA(nullptr, text, "DDE Request Return", MB_SYSTEMMODAL | MB_ICONINFORMATION);
    return nullptr;
}
