#pragma once
// VO7DDE's module state: the DDEML instance, the transaction mode, the main
// window's list and the table of conversations, one slot per list line.
#include <windows.h>
#include <ddeml.h>

const int MAX_CONVERSATIONS = 20;
const int NAME_SIZE = 256;   // service, topic and list lines
const int DATA_SIZE = 2048;  // transaction data, items and message texts

extern HINSTANCE g_instance;
extern DWORD idInst;
extern DWORD transactionTimeout;  // milliseconds, or TIMEOUT_ASYNC
extern DWORD dwXactResult;
extern HWND hwndConvList;
extern char szService[NAME_SIZE];
extern char szTopic[NAME_SIZE];

// The conversation table: a slot is free while its hConv is NULL.
extern HCONV hConv[MAX_CONVERSATIONS];
extern DWORD dwPendingXact[MAX_CONVERSATIONS];  // the slot's unfinished asynchronous transaction, 0 = none
extern char szConvName[MAX_CONVERSATIONS][NAME_SIZE];
