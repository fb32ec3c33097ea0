#pragma once
// What the entry points of both extensions compute alike.
#include "suite/include/sctypes.h"

// ValidateToken's answer for one of the extension's own commands: 1 in each
// 16-bit half.
constexpr DWORD kOwnTokenClaim = 0x10001;

// TPHVersion: the low 16 bits of the module handle shifted left by 16, plus 1.
DWORD ExtensionVersion(HINSTANCE module);

// The host's menu object, carried by the menu-load token in DataBlock[0];
// NULL for a token without parameters.
WMEMOBJECT MenuObjectOf(const TOKENDATA* token);
