/*
 * Runs sh commands from a Windows program and converts paths between the two worlds.
 * RunUnixCommand wraps the command in a script that sends its output to one file and its exit
 * status to another, then polls for the status file. Both files lie in the work folder, are named
 * by a running number and are read back through WindowsPath.
 */
#include "unix_command.h"

#include "outside.h"

#include "tests/support/file_text.h"

#include <windows.h>

#include <cstdlib>

namespace journey {

namespace {
// Single quotes for sh: every ' becomes '\''.
std::string Quoted(const std::string& text)
{
    // "it's" becomes 'it'\''s': the quote is closed, an escaped ' added, and the quote opened
    // again.
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
}

std::string UnixPath(const std::string& windowsPath)
{
    std::string path = windowsPath;
    // "Z:\tmp\a" becomes "/tmp/a"; a path on another drive keeps its letter, and only its
    // separators change.
    if (path.size() >= 2 && (path[0] == 'Z' || path[0] == 'z') && path[1] == ':')
        path = path.substr(2);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

std::string WindowsPath(const std::string& unixPath)
{
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

UnixResult RunUnixCommand(const std::string& command, const std::string& workFolder, unsigned timeoutMs)
{
    static int run = 0;
    std::string base = workFolder + "/unix_command_" + std::to_string(++run);
    std::string output = base + ".out";
    std::string status = base + ".status";
    // The numbering restarts with each process, so a status file left by an earlier run would end
    // the wait at once.
    DeleteFileA(WindowsPath(status).c_str());
    // The parentheses put the output of a whole && chain into one file. The status is written
    // under a .part name and then renamed, so the awaited file appears with its content complete.
    std::string script = "(" + command + ") >" + Quoted(output) + " 2>&1; echo $? >" + Quoted(status + ".part") +
                         "; mv " + Quoted(status + ".part") + " " + Quoted(status);
    // The script travels as one argument in double quotes; its own quoting is sh's single quotes.
    Require(script.find('"') == std::string::npos, "a shell command with a double quote: " + command);
    std::string commandLine = "Z:\\bin\\sh -c \"" + script + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    UnixResult result;
    // On a failed start the result keeps its defaults: not finished, status -1.
    if (!CreateProcessA("Z:\\bin\\sh", &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return result;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    result.finished = WaitUntil([&] { return GetFileAttributesA(WindowsPath(status).c_str()) != INVALID_FILE_ATTRIBUTES; },
                                timeoutMs);
    // Read after a timeout as well, so the caller gets whatever the command had printed by then.
    result.output = ReadWholeFile(WindowsPath(output));
    if (result.finished)
        result.status = std::atoi(ReadWholeFile(WindowsPath(status)).c_str());
    return result;
}

}
