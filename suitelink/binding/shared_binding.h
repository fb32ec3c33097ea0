#pragma once
// Binding a shared-code library, by plain name so that the host's own search
// path finds it or as already loaded, with the list of entry points an
// extension takes from it.
#include <windows.h>

#include <cstddef>

// One entry point: its export name and the function-pointer variable that
// receives its address.
struct ProcBinding
{
    const char* name;
    void* slot;
};
// {"K6azTowz", &g_core.K6azTowz}
#define PROC_BINDING(procs, entry) ProcBinding{#entry, &(procs).entry}

// Fills every slot of the list from the loaded library, in its order. FALSE
// at the first missing name, with the slots partly filled: the caller frees
// the library with FreeBoundLibrary, which clears them all.
BOOL BindLoadedLibrary(HMODULE library, const ProcBinding* bindings, size_t count);

template <size_t count>
BOOL BindLoadedLibrary(HMODULE library, const ProcBinding (&bindings)[count])
{
    return BindLoadedLibrary(library, bindings, count);
}

// Loads the library by plain name and fills every slot of the list, in its
// order. NULL when the library does not load or one of the names is missing:
// a missing entry point would be called later, so the library is then freed
// again and every slot of the list cleared.
HMODULE BindLibraryByName(LPCSTR library, const ProcBinding* bindings, size_t count);

template <size_t count>
HMODULE BindLibraryByName(LPCSTR library, const ProcBinding (&bindings)[count])
{
    return BindLibraryByName(library, bindings, count);
}

// Clears the slots of the list (a freed library's addresses must not be
// called) and frees the library, when it is loaded.
void FreeBoundLibrary(HMODULE& library, const ProcBinding* bindings, size_t count);

template <size_t count>
void FreeBoundLibrary(HMODULE& library, const ProcBinding (&bindings)[count])
{
    FreeBoundLibrary(library, bindings, count);
}
