/*
 * Creates a hidden one-pixel popup of kdcore70's link class just off the screen, hands it the
 * language in its creation parameter, and destroys it with the object.
 */
#include "link_window.h"

#include "suite/include/kdcore70.h"

#include <cstring>

LinkWindow::LinkWindow()
{
    LINKWNDPARAM param = {};
    param.hInstance = GetModuleHandleA(nullptr);
    memcpy(param.szLang, KD_LANG_US, sizeof param.szLang);
    m_window = CreateWindowExA(0, KD_LINKWND_CLASS, KD_LINKWND_TITLE, WS_POPUP, -10, -10, 1, 1, nullptr, nullptr,
                               param.hInstance, &param);
}

LinkWindow::~LinkWindow()
{
    if (m_window != nullptr)
        DestroyWindow(m_window);
}
