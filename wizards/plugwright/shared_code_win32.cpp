#include "wizards/plugwright/shared_code.h"

namespace plugwright {

TSharedCode g_sharedCode;

namespace {
template <typename Pointer>
bool Bind(HMODULE library, const char* name, Pointer& pointer)
{
    pointer = reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    return pointer != nullptr;
}
}

bool BindSharedCode(const std::string& folder)
{
    FreeSharedCode();
    if (!SetCurrentDirectoryA(folder.c_str()))
        return false;
    TSharedCode& code = g_sharedCode;
    code.kdcore = LoadLibraryA((folder + KDCORE70_DLL).c_str());
    code.rtlib = LoadLibraryA((folder + RTLIB70_DLL).c_str());
    // A library without one of the entry points would be called through
    // NULL later: it counts as missing.
    bool bound = code.kdcore && code.rtlib && Bind(code.kdcore, "K6wzToaz", code.K6wzToaz) &&
                 Bind(code.rtlib, "KpidCommandFindByID", code.KpidCommandFindByID) &&
                 Bind(code.rtlib, "KpidCommandRelease", code.KpidCommandRelease) &&
                 Bind(code.rtlib, "KpidCommandGetName", code.KpidCommandGetName);
    if (!bound)
        FreeSharedCode();
    return bound;
}

void FreeSharedCode()
{
    if (g_sharedCode.rtlib)
        FreeLibrary(g_sharedCode.rtlib);
    if (g_sharedCode.kdcore)
        FreeLibrary(g_sharedCode.kdcore);
    g_sharedCode = TSharedCode();
}

}
