#pragma once
// The stand-in development environments' windows (suite/devenv) as the tests
// use them, with one thing more: the keys pressed with keybd_event anywhere
// on the desktop while they live, seen by a low-level hook on their thread
// and swallowed there, so that they change no key state.
#include "suite/devenv/devenv_windows.h"

#include <vector>

struct InjectedKey
{
    DWORD vk;
    bool up;
};

// With two FakeEditors alive, the one made last sees the keys.
class FakeEditors : public DevEnvWindows
{
public:
    FakeEditors();
    ~FakeEditors();

    std::vector<InjectedKey> injectedKeys();
    // Forgets the recorded messages and keys.
    void clear();

private:
    friend struct InjectedKeyHook;
    void recordKey(const InjectedKey& key);

    HHOOK m_hook = nullptr;
    std::mutex m_keysMutex;
    std::vector<InjectedKey> m_injected;
};
