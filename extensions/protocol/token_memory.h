#pragma once
// Locked global memory for token blocks and the texts they carry.
#include <windows.h>

// GlobalAlloc with the low 16 bits of the flags, then GlobalLock; NULL on
// any failure (a block that does not lock is freed again).
void* AllocPtr(DWORD size, UINT flags);
// Unlocks the block of the pointer and frees it once it is no longer locked.
// NULL is ignored.
void FreePtr(void* pointer);
// Blocks obtained with AllocPtr and not yet freed: a leak shows here.
int LivePtrCount();
