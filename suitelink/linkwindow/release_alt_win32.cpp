#include "suitelink/linkwindow/release_alt.h"

#include <windows.h>

void ReleaseAltKey()
{
    keybd_event(VK_MENU, static_cast<BYTE>(MapVirtualKeyA(VK_MENU, 0)), KEYEVENTF_KEYUP, 0);
}
