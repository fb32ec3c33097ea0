/*
 * Makes a folder on construction and has the shell delete it with its contents on destruction. The
 * process id keeps programs running side by side apart, the counter the folders within one.
 */
#include "scratch_folder.h"

#include <windows.h>
#include <shellapi.h>

namespace {
// The test program's file name without its folder and extension.
std::string ProgramName()
{
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string name = path;
    // Without a separator find_last_of gives npos, and npos + 1 is 0, so the whole name is kept.
    name = name.substr(name.find_last_of("\\/") + 1);
    return name.substr(0, name.find_last_of('.'));
}
}

ScratchFolder::ScratchFolder()
{
    static int made = 0;
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    m_path = std::string(temp) + ProgramName() + "_" + std::to_string(::GetCurrentProcessId()) + "_" +
             std::to_string(++made);
    ::CreateDirectoryA(m_path.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder()
{
    // pFrom is a list of names closed by two nulls: one is appended here, c_str() supplies the
    // other.
    std::string from = m_path + std::string(1, '\0');
    SHFILEOPSTRUCTA remove = {};
    remove.wFunc = FO_DELETE;
    remove.pFrom = from.c_str();
    remove.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    ::SHFileOperationA(&remove);
}
