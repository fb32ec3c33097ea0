#include "suitelink/tokens/token_memory.h"

#include <cstring>

namespace {
int g_livePtrs = 0;
}

void* AllocPtr(DWORD size, UINT flags)
{
    HGLOBAL block = GlobalAlloc(flags & 0xFFFF, size);
    if (!block)
        return nullptr;
    void* pointer = GlobalLock(block);
    if (!pointer) {
        GlobalFree(block);
        return nullptr;
    }
    ++g_livePtrs;
    return pointer;
}

void* AllocCopy(const void* data, size_t bytes)
{
    void* copy = AllocPtr(static_cast<DWORD>(bytes), GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (copy)
        std::memcpy(copy, data, bytes);
    return copy;
}

void FreePtr(void* pointer)
{
    if (!pointer)
        return;
    HGLOBAL block = GlobalHandle(pointer);
    if (!block)
        return;
    GlobalUnlock(block);
    if ((GlobalFlags(block) & GMEM_LOCKCOUNT) == 0) {
        GlobalFree(block);
        --g_livePtrs;
    }
}

int LivePtrCount()
{
    return g_livePtrs;
}
