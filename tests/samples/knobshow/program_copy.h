#pragma once
#include <string>

// A folder of the test's own in the temporary folder, with a copy of
// knobshow.exe in it; removed with what it holds at the end.
class ProgramCopy
{
public:
    ProgramCopy();
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    const std::string& folder() const { return m_folder; }
    std::string program() const { return m_folder + "\\knobshow.exe"; }

private:
    std::string m_folder;
};
