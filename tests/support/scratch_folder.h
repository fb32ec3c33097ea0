#pragma once
// A folder of the test's own in the temporary folder, removed with all it
// holds: where a program under test writes its files.
#include <string>

class ScratchFolder
{
public:
    // Named after the test program, its process and a running number.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // No trailing backslash.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
