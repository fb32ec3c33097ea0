#pragma once
// What the GDI and menu wrappers do alike with the handle they own: take one
// over, hand it back, or free it, the member cleared each time.
#include <windows.h>

// FALSE, and nothing changes, for a null handle.
template <typename Handle>
BOOL AttachHandle(Handle& owned, Handle handle)
{
    if (handle == nullptr)
        return FALSE;
    owned = handle;
    return TRUE;
}

template <typename Handle>
Handle DetachHandle(Handle& owned)
{
    Handle handle = owned;
    owned = nullptr;
    return handle;
}

// FALSE when none is owned; else what the free call returns.
template <typename Handle, typename Release>
BOOL FreeHandle(Handle& owned, Release release)
{
    if (owned == nullptr)
        return FALSE;
    BOOL freed = release(owned);
    owned = nullptr;
    return freed;
}
