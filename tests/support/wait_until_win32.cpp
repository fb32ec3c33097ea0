/*
 * Polls the condition on the calling thread, counting only the time slept, not the time the checks
 * take.
 */
#include "wait_until.h"

#include <windows.h>

bool WaitUntil(const std::function<bool()>& condition, unsigned milliseconds)
{
    const unsigned kStep = 20;
    for (unsigned waited = 0; waited < milliseconds; waited += kStep) {
        if (condition())
            return true;
        Sleep(kStep);
    }
    // Checks once more after the last sleep; with 0 milliseconds this is the only check.
    return condition();
}
