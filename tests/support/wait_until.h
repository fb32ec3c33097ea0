#pragma once
// Waiting for another thread or program to get somewhere.
#include <functional>

// Waits up to that long (five seconds unless told) for the condition,
// checking every 20 ms.
bool WaitUntil(const std::function<bool()>& condition, unsigned milliseconds = 5000);
