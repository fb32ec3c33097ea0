#pragma once
// The suite's shared code the wizard binds at start: kdcore70 and rtlib70,
// loaded by full path from the shared-code folder, and the four entry
// points that list an application's commands.
#include "suite/include/kdcore70.h"
#include "suite/include/rtlib70.h"

#include <string>

namespace plugwright {

struct TSharedCode
{
    HMODULE kdcore = nullptr;
    HMODULE rtlib = nullptr;
    PFN_K6wzToaz K6wzToaz = nullptr;
    PFN_KpidCommandFindByID KpidCommandFindByID = nullptr;
    PFN_KpidCommandRelease KpidCommandRelease = nullptr;
    PFN_KpidCommandGetName KpidCommandGetName = nullptr;
};

extern TSharedCode g_sharedCode;

// Makes folder (ending in a backslash) current, loads both libraries from
// it and binds the entry points; false, with nothing left loaded, when the
// folder cannot be made current, a library does not load or lacks one.
bool BindSharedCode(const std::string& folder);
void FreeSharedCode();

}
