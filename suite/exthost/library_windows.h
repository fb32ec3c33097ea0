#pragma once
// Windows an extension library leaves behind when it is unloaded.
#include <windows.h>

// Destroys this thread's top-level windows that the module created, without
// letting them call into the module's code (which may be unloaded already);
// returns how many there were.
int CloseWindowsOfModule(HINSTANCE module);
