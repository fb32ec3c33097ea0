#include "program_copy.h"

#include "knobshow_fixture.h"
#include "tests/support/program_folder.h"

#include <windows.h>

ProgramCopy::ProgramCopy()
{
    CopyFileA((TestProgramFolder() + "\\knobshow.exe").c_str(), program().c_str(), FALSE);
}
