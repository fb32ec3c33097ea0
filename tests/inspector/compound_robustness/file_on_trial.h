#pragma once
// The damaged file being tried: kept on disk in the test's folder while it is
// tried, and named with its damage before it is opened, so the last name in
// the output is the file a crash ended on. A file that takes longer than any
// file should is named again and ends the test at once.
#include "tests/inspector/docformat/compound_damage.h"

#include <string>

class FileOnTrial
{
public:
    FileOnTrial(const std::string& path, unsigned limitSeconds);
    ~FileOnTrial();
    FileOnTrial(const FileOnTrial&) = delete;
    FileOnTrial& operator=(const FileOnTrial&) = delete;

    // Writes the copy to the path and starts its clock.
    void Begin(const std::string& name, const DamagedCopy& copy);
    // Its clock stops; false when the file cannot be removed (something of
    // it stayed open).
    bool End();
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
