#pragma once
// The end of a stand-in's DDE service: the names it served under taken back
// and its instance ended. Header only, so each stand-in that serves DDE uses
// it without linking another.
#include <windows.h>
#include <ddeml.h>

#include <vector>

// Unregisters and frees each name, then ends the instance; nothing when no
// instance runs.
inline void StopNameService(DWORD& instance, std::vector<HSZ>& names)
{
    if (instance == 0)
        return;
    for (HSZ name : names) {
        DdeNameService(instance, name, nullptr, DNS_UNREGISTER);
        DdeFreeStringHandle(instance, name);
    }
    names.clear();
    DdeUninitialize(instance);
    instance = 0;
}
