#include "wait_until.h"

#include <windows.h>

bool WaitUntil(const std::function<bool()>& condition)
{
    for (int i = 0; i < 250; i++) {
        if (condition())
            return true;
        Sleep(20);
    }
    return condition();
}
