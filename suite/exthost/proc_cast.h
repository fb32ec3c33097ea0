#pragma once
// An address from GetProcAddress as the function type it is called with.
#include <windows.h>

template <typename Procedure>
Procedure ProcAs(FARPROC address)
{
    return reinterpret_cast<Procedure>(reinterpret_cast<void*>(address));
}
