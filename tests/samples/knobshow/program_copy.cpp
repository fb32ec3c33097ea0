#include "program_copy.h"

#include "knobshow_fixture.h"

#include <windows.h>

ProgramCopy::ProgramCopy()
{
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    char name[MAX_PATH] = "";
    GetTempFileNameA(temp, "ksh", 0, name);
    DeleteFileA(name);
    m_folder = name;
    CreateDirectoryA(m_folder.c_str(), nullptr);
    CopyFileA((ProgramFolder() + "\\knobshow.exe").c_str(), program().c_str(), FALSE);
}

ProgramCopy::~ProgramCopy()
{
    DeleteFileA(program().c_str());
    RemoveDirectoryA(m_folder.c_str());
}
