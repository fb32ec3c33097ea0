#pragma once
// The stand-in shared code loaded and a link window registered with it, as the
// program has them while the command inserter is open.
#include <windows.h>

#include "suitelink/linkwindow/link_window.h"

#include <string>

class LinkFixture
{
public:
    LinkFixture();
    ~LinkFixture();
    LinkFixture(const LinkFixture&) = delete;
    LinkFixture& operator=(const LinkFixture&) = delete;

    HWND window() const { return m_link.window; }

private:
    HINSTANCE m_kdcore;
    LinkWindow m_link;
};

// A file beside the test program ("autoscribe_cmdins_variant\\CMDINS70.DLL").
std::string BesideTests(const std::string& relative);
