#include "samples/vo7dde/conversations.h"

#include "samples/vo7dde/vo7dde_state.h"

#include <cstdio>

BOOL ConnectConversation()
{
    int slot = 0;
    while (slot < MAX_CONVERSATIONS && hConv[slot] != nullptr)
        ++slot;
    if (slot == MAX_CONVERSATIONS)
        return FALSE;

    HSZ service = DdeCreateStringHandleA(idInst, szService, CP_WINANSI);
    HSZ topic = DdeCreateStringHandleA(idInst, szTopic, CP_WINANSI);
    hConv[slot] = DdeConnect(idInst, service, topic, nullptr);
    DdeFreeStringHandle(idInst, service);
    DdeFreeStringHandle(idInst, topic);
    if (hConv[slot] == nullptr)
        return FALSE;

    snprintf(szConvName[slot], NAME_SIZE, "CONV: %s, %s", szService, szTopic);
    LRESULT line = SendMessageA(hwndConvList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(szConvName[slot]));
    SendMessageA(hwndConvList, LB_SETCURSEL, line, 0);
    return TRUE;
}

int FindConversation(int listIndex)
{
    char line[NAME_SIZE] = "";
    LRESULT length = SendMessageA(hwndConvList, LB_GETTEXTLEN, listIndex, 0);
    if (length == LB_ERR || length >= NAME_SIZE)
        return -1;
    SendMessageA(hwndConvList, LB_GETTEXT, listIndex, reinterpret_cast<LPARAM>(line));
    for (int slot = 0; slot < MAX_CONVERSATIONS; ++slot) {
        if (hConv[slot] != nullptr && lstrcmpA(szConvName[slot], line) == 0)
            return slot;
    }
    return -1;
}

void AbandonPending(int slot)
{
    // A pending id of 0 abandons every transaction of the conversation.
    DdeAbandonTransaction(idInst, hConv[slot], dwPendingXact[slot]);
    dwPendingXact[slot] = 0;
}

BOOL DisconnectLine(int listIndex)
{
    int slot = FindConversation(listIndex);
    if (slot >= 0) {
        AbandonPending(slot);
        DdeDisconnect(hConv[slot]);
        hConv[slot] = nullptr;
        szConvName[slot][0] = '\0';
    }
    SendMessageA(hwndConvList, LB_DELETESTRING, listIndex, 0);
    return slot >= 0;
}

void DisconnectAll()
{
    for (LRESULT line = SendMessageA(hwndConvList, LB_GETCOUNT, 0, 0) - 1; line >= 0; --line)
        DisconnectLine(static_cast<int>(line));
}
