#include "command_libraries.h"

#include "tests/support/program_folder.h"

std::string BesideProgram(const std::string& file)
{
    return TestProgramFolder() + "\\" + file;
}

LoadedLibrary::LoadedLibrary(const std::string& file) : m_handle(LoadLibraryA(BesideProgram(file).c_str())) {}

LoadedLibrary::~LoadedLibrary()
{
    if (m_handle != nullptr)
        FreeLibrary(m_handle);
}
