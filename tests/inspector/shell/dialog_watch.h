#pragma once
// Runs an action on each dialog other than the window itself that activates
// on this thread while it lives: the dialogs and boxes a command opens, read
// and answered as a user would.
#include <windows.h>

#include <functional>
#include <string>

class DialogWatch
{
public:
    using Action = std::function<void(HWND dialog)>;

    DialogWatch(HWND window, Action action);
    ~DialogWatch();
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    int seen() const;
};

// A window's text.
std::string TextOf(HWND window);
