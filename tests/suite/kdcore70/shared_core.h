#pragma once
// The stand-in shared-code core, loaded by plain name and bound by name as
// the deliverables bind it; unloaded again when the object goes.
#include "suite/include/kdcore70.h"

class SharedCore
{
public:
    SharedCore() : m_module(LoadLibraryA(KDCORE70_DLL)) {}
    ~SharedCore()
    {
        if (m_module)
            FreeLibrary(m_module);
    }
    SharedCore(const SharedCore&) = delete;
    SharedCore& operator=(const SharedCore&) = delete;

    HMODULE module() const { return m_module; }

    template <class Pointer> Pointer Get(const char* name) const
    {
        return reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(m_module, name)));
    }

private:
    HMODULE m_module;
};

// A bound entry point of the core, named as it is exported.
#define KD_BIND(core, name) (core).Get<PFN_##name>(#name)
