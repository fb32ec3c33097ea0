/*
 * Records injected key presses through a low-level keyboard hook. Windows calls such a hook on the
 * thread that installed it, so the hook and the thread-local g_hooked are both set inside run. The
 * mutex guards the key list between that thread and the tests.
 */
#include "fake_editors.h"

namespace {
// The set whose hook runs on this thread.
thread_local FakeEditors* g_hooked = nullptr;
}

struct InjectedKeyHook
{
    static LRESULT CALLBACK Procedure(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        if (code == HC_ACTION && (key->flags & LLKHF_INJECTED) != 0 && g_hooked != nullptr) {
            g_hooked->recordKey({key->vkCode, wParam == WM_KEYUP || wParam == WM_SYSKEYUP});
            // A nonzero result swallows the key; keys without the injected flag are passed on
            // below.
            return 1;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

FakeEditors::FakeEditors()
{
    run([this] {
        g_hooked = this;
        m_hook = SetWindowsHookExA(WH_KEYBOARD_LL, InjectedKeyHook::Procedure, GetModuleHandleA(nullptr), 0);
    });
}

FakeEditors::~FakeEditors()
{
    run([this] {
        UnhookWindowsHookEx(m_hook);
        g_hooked = nullptr;
    });
}

void FakeEditors::recordKey(const InjectedKey& key)
{
    std::lock_guard<std::mutex> lock(m_keysMutex);
    m_injected.push_back(key);
}

std::vector<InjectedKey> FakeEditors::injectedKeys()
{
    // The lock is held while the result is copied, so the caller's list no longer changes as keys
    // arrive.
    std::lock_guard<std::mutex> lock(m_keysMutex);
    return m_injected;
}

void FakeEditors::clear()
{
    DevEnvWindows::clear();
    std::lock_guard<std::mutex> lock(m_keysMutex);
    m_injected.clear();
}
