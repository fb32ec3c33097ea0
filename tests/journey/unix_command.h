#pragma once
// A command of the machine's own shell (the cross compiler, the screenshot
// tool), started from the scenario as the user types it in a terminal. Wine
// starts Unix programs but cannot wait for them, so the command writes its
// exit status to a file the scenario waits for.
#include <string>

namespace journey {

struct UnixResult
{
    bool finished = false;
    int status = -1;
    std::string output;  // stdout and stderr together
};

// command: a sh command line with Unix paths; workFolder: a Unix folder for
// the output and status files.
UnixResult RunUnixCommand(const std::string& command, const std::string& workFolder, unsigned timeoutMs = 120000);

// The Unix path of a Windows path on the Z: drive, and back.
std::string UnixPath(const std::string& windowsPath);
std::string WindowsPath(const std::string& unixPath);

}
