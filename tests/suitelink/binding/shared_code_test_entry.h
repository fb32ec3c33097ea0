#pragma once
// A test-only entry point of the shared-code stand-in that the extension
// under test loaded, and the dynamic commands the stand-in registered.
#include "suite/exthost/proc_cast.h"
#include "suite/include/kdcore70.h"

#include <vector>

// NULL while kdcore70 is not loaded or lacks the name.
template <class Procedure>
Procedure SharedCodeTestEntry(const char* name)
{
    HMODULE core = GetModuleHandleA(KDCORE70_DLL);
    return core ? ProcAs<Procedure>(GetProcAddress(core, name)) : nullptr;
}

// The commands registered for the atom, in their order; none while kdcore70
// is not loaded.
inline std::vector<KTHETAINFO> RegisteredCommands(WORD appAtom)
{
    std::vector<KTHETAINFO> commands;
    auto dynaTheta = SharedCodeTestEntry<PFN_KdTestGetDynaTheta>("KdTestGetDynaTheta");
    KTHETAINFO info = {};
    for (int index = 0; dynaTheta && dynaTheta(appAtom, index, &info); ++index)
        commands.push_back(info);
    return commands;
}
