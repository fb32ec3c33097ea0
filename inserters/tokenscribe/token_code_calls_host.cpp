// The native build has no suite and no desktop: its tests put their own
// calls and line writer in.
#include "token_code.h"
#include "token_code_calls.h"

TknCodeCalls* g_tknCodeCalls = nullptr;
LineWriter g_writeLine = nullptr;
