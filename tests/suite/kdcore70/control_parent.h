#pragma once
// A parent window for the custom control tests: it keeps the notifications
// its children send (WM_COMMAND) and reads the controls' message logs.
#include "shared_core.h"

#include "suite/include/kdcontrols70.h"

#include <string>
#include <vector>

struct Notification
{
    int id;
    int code;
    bool operator==(const Notification& other) const { return id == other.id && code == other.code; }
};

class ControlParent
{
public:
    ControlParent();
    ~ControlParent();
    ControlParent(const ControlParent&) = delete;
    ControlParent& operator=(const ControlParent&) = delete;

    // A child of the host of that class, id and style (WS_CHILD | WS_VISIBLE added).
    HWND create(const char* className, int id, DWORD style = 0, const char* text = "");
    HWND window() const { return m_window; }
    std::vector<Notification>& notifications();

    // The messages of its own the control logged, in order.
    std::vector<KCONTROLMSG> log(HWND control) const;

    SharedCore core;

private:
    HWND m_window = nullptr;
};

// What a 16-bit text argument is made from.
std::wstring Wide(const char* text);
