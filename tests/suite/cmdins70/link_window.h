#pragma once
// A program's link window ("LXLinkWnd70" of kdcore70), made as the code
// inserters make theirs, for the life of one object.
#include <windows.h>

class LinkWindow
{
public:
    LinkWindow();
    ~LinkWindow();
    LinkWindow(const LinkWindow&) = delete;
    LinkWindow& operator=(const LinkWindow&) = delete;

    HWND window() const { return m_window; }

private:
    HWND m_window;
};
