#pragma once
// The DDEML callback: reports each completed asynchronous transaction in a box
// and clears it from its conversation.
#include <windows.h>
#include <ddeml.h>

HDDEDATA CALLBACK DdeSampleCallback(UINT type, UINT format, HCONV conversation, HSZ topic, HSZ item, HDDEDATA data,
                                    ULONG_PTR transaction, ULONG_PTR status);
