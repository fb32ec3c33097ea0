#pragma once
// Names of the single-byte functions 0x80-0xCF of the document area.
#include "decoder_types.h"

// "Undefined or New bytecode" for a code outside 0x80-0xCF.
LPCSTR GetSingleByteName(BYTE code);
