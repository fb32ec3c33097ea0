#pragma once
// autoscribe.exe started as a user starts it, and its dialogs and boxes
// found and answered from this process.
#include "tests/support/box_catcher.h"
#include "tests/support/child_process.h"
#include "tests/support/child_windows.h"
#include "tests/support/wait_until.h"

#include <windows.h>

#include <string>

// The autoscribe.exe built beside the test program.
std::string BuiltProgram();

class AutoscribeProcess : public ChildProcess
{
public:
    // The autoscribe.exe built beside the test program, or a copy elsewhere.
    explicit AutoscribeProcess(const std::string& program = BuiltProgram()) : ChildProcess(program) {}

    // The exit code once the program ended within the time, else -1.
    int wait(DWORD milliseconds = 10000);
    // A dialog of the program by caption (its command inserter too).
    HWND waitForDialog(const char* caption) const;
    // A window of the program that need not be visible (the recorder's).
    HWND waitForHiddenWindow(const char* className) const;
    // The next message box of the program, read and closed with OK.
    CaughtBox takeBox();
};
