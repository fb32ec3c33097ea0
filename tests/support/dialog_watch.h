#pragma once
// Runs an action on each dialog other than the window itself that activates
// on this thread while it lives: the dialogs and boxes a command opens, read
// and answered as a user would. Watches may live side by side.
#include <windows.h>

#include <functional>
#include <string>

class DialogWatch
{
public:
    using Action = std::function<void(HWND dialog)>;

    // window: the one dialog to leave alone, or NULL.
    DialogWatch(HWND window, Action action);
    ~DialogWatch();
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    int seen() const { return m_seen; }

private:
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam);

    HWND m_window;
    Action m_action;
    int m_seen = 0;
};

// A window's whole text.
std::string WindowText(HWND window);
