#include "autoscribe_process.h"

#include "tests/support/program_folder.h"

namespace {
bool HasClass(HWND window, const char* className)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return lstrcmpA(name, className) == 0;
}
}

std::string BuiltProgram()
{
    return TestProgramFolder() + "\\autoscribe.exe";
}

int AutoscribeProcess::wait(DWORD milliseconds)
{
    return waitForExit(milliseconds) ? static_cast<int>(exitCode()) : -1;
}

HWND AutoscribeProcess::waitForDialog(const char* caption) const
{
    return waitForWindow(
        [&](HWND window) { return HasClass(window, "#32770") && ForeignWindowText(window) == caption; });
}

HWND AutoscribeProcess::waitForHiddenWindow(const char* className) const
{
    return waitForWindow([&](HWND window) { return HasClass(window, className); }, true);
}

CaughtBox AutoscribeProcess::takeBox()
{
    CaughtBox read;
    HWND box = WaitForMessageBox(*this, &read.caption, &read.text);
    if (box == nullptr)
        return {"(no box)", ""};
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    WaitUntil([&] { return !IsWindow(box); });
    return read;
}
