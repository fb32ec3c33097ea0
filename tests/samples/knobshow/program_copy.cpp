#include "program_copy.h"

#include "knobshow_fixture.h"

#include <windows.h>

ProgramCopy::ProgramCopy()
{
    CopyFileA((ProgramFolder() + "\\knobshow.exe").c_str(), program().c_str(), FALSE);
}
