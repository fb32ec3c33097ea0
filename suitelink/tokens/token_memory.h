#pragma once
// Locked global memory for token blocks and the texts they carry.
#include <windows.h>

#include <cstddef>

// GlobalAlloc with the low 16 bits of the flags, then GlobalLock; NULL on
// any failure (a block that does not lock is freed again).
void* AllocPtr(DWORD size, UINT flags);
// A zeroed movable block (AllocPtr) holding a copy of the bytes; NULL when
// memory is short.
void* AllocCopy(const void* data, size_t bytes);
// Unlocks the block of the pointer and frees it once it is no longer locked.
// NULL is ignored.
void FreePtr(void* pointer);
// Blocks obtained with AllocPtr and not yet freed: a leak shows here.
int LivePtrCount();
