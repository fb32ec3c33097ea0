#pragma once
// Waiting for another thread or program to get somewhere.
#include <functional>

// Waits up to five seconds for the condition, checking every 20 ms.
bool WaitUntil(const std::function<bool()>& condition);
