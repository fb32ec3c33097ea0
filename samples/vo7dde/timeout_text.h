#pragma once
// The timeout typed in the Options dialog.
#include "platform/platform_types.h"

// The longest timeout of a synchronous transaction, in milliseconds: one
// below DDEML's TIMEOUT_ASYNC (0xFFFFFFFF), which asks for the asynchronous
// mode instead.
const DWORD LONGEST_TIMEOUT = 0xFFFFFFFE;

// Leading blanks skipped, the decimal digits up to the first other
// character; values too large become LONGEST_TIMEOUT.
DWORD ParseTimeout(const char* text);
