#pragma once
// A test-only entry point of the shared-code stand-in that the extension
// under test loaded.
#include "suite/exthost/proc_cast.h"
#include "suite/include/kdcore70.h"

// NULL while kdcore70 is not loaded or lacks the name.
template <class Procedure>
Procedure SharedCodeTestEntry(const char* name)
{
    HMODULE core = GetModuleHandleA(KDCORE70_DLL);
    return core ? ProcAs<Procedure>(GetProcAddress(core, name)) : nullptr;
}
