#pragma once
// A folder of the test's own in the temporary folder, with a copy of
// knobshow.exe in it; removed with what it holds at the end.
#include "tests/support/scratch_folder.h"

#include <string>

class ProgramCopy
{
public:
    ProgramCopy();

    const std::string& folder() const { return m_folder.path(); }
    std::string program() const { return folder() + "\\knobshow.exe"; }

private:
    ScratchFolder m_folder;
};
