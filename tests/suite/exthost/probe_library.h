#pragma once
// The probe extension as the tests see it: its test-only exports, bound from
// the module the host loaded.
#include "suite/exthost/extension_host.h"
#include "tests/suite/exthost/probe/probe_ids.h"

#include <string>

inline const char kProbeLibrary[] = "xtprobe.dll";

class ProbeLibrary
{
public:
    explicit ProbeLibrary(const ExtensionHost& host) : m_module(host.library()) {}

    // "<result text>|<value text>" of the last answer the probe read.
    std::string lastAnswer() const
    {
        char text[160] = "";
        if (auto answer = Get<void(WINAPI*)(LPSTR, int)>("ProbeLastAnswer"))
            answer(text, sizeof text);
        return text;
    }
    int livePtrs() const
    {
        auto count = Get<int(WINAPI*)()>("ProbeLivePtrs");
        return count ? count() : -1;
    }

private:
    template <class Pointer> Pointer Get(const char* name) const
    {
        return reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(m_module, name)));
    }

    HMODULE m_module;
};
