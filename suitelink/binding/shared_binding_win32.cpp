#include "suitelink/binding/shared_binding.h"

#include <cstring>

namespace {
void ClearSlots(const ProcBinding* bindings, size_t count)
{
    FARPROC none = nullptr;
    for (size_t i = 0; i < count; ++i)
        std::memcpy(bindings[i].slot, &none, sizeof none);
}
}

BOOL BindLoadedLibrary(HMODULE library, const ProcBinding* bindings, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        FARPROC entry = GetProcAddress(library, bindings[i].name);
        if (!entry)
            return FALSE;
        std::memcpy(bindings[i].slot, &entry, sizeof entry);
    }
    return TRUE;
}

HMODULE BindLibraryByName(LPCSTR library, const ProcBinding* bindings, size_t count)
{
    HMODULE module = LoadLibraryA(library);
    if (module && !BindLoadedLibrary(module, bindings, count))
        FreeBoundLibrary(module, bindings, count);
    return module;
}

void FreeBoundLibrary(HMODULE& library, const ProcBinding* bindings, size_t count)
{
    ClearSlots(bindings, count);
    if (library)
        FreeLibrary(library);
    library = nullptr;
}
