#pragma once
// Names of the variable-length functions 0xD0-0xEF, by group and subfunction.
#include "decoder_types.h"

LPCSTR VariableFunctionName(BYTE group, BYTE subfunction);

// The function's list line: its bare name, filtered by its group.
// type: group | subfunction << 8.
void NameVariableFunction(WORD type, HWND list, DWORD offset, DWORD mask1, DWORD mask2);
