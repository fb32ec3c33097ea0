#include "samples/vo7dde/vo7dde_state.h"

HINSTANCE g_instance = nullptr;
DWORD idInst = 0;
DWORD transactionTimeout = TIMEOUT_ASYNC;
DWORD dwXactResult = 0;
HWND hwndConvList = nullptr;
char szService[NAME_SIZE] = "";
char szTopic[NAME_SIZE] = "";

HCONV hConv[MAX_CONVERSATIONS] = {};
DWORD dwPendingXact[MAX_CONVERSATIONS] = {};
char szConvName[MAX_CONVERSATIONS][NAME_SIZE] = {};
