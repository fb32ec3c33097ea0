#include "command_libraries.h"

std::string BesideProgram(const std::string& file)
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\') + 1) + file;
}

LoadedLibrary::LoadedLibrary(const std::string& file) : m_handle(LoadLibraryA(BesideProgram(file).c_str())) {}

LoadedLibrary::~LoadedLibrary()
{
    if (m_handle != nullptr)
        FreeLibrary(m_handle);
}
