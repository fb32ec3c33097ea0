#include "forms/file_helpers.h"

#include "forms/message_dialogs.h"

#include <windows.h>

namespace forms {

bool DirectoryExists(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool FileExists(const std::string& path)
{
    DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool ForceDirectories(const std::string& path)
{
    std::string folder = path;
    while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    if (folder.empty() || DirectoryExists(folder))
        return !folder.empty();
    size_t parentEnd = folder.find_last_of("\\/");
    // A drive ("C:") or the root has no parent to make.
    if (parentEnd != std::string::npos && parentEnd > 0 && folder[parentEnd - 1] != ':')
        if (!ForceDirectories(folder.substr(0, parentEnd)))
            return false;
    return ::CreateDirectoryA(folder.c_str(), nullptr) != FALSE || DirectoryExists(folder);
}

bool EnsureFolder(const std::string& path, const std::string& question, const std::string& failure)
{
    if (DirectoryExists(path))
        return true;
    if (!ConfirmYesNo(question))
        return false;
    if (ForceDirectories(path))
        return true;
    ShowMessage(failure);
    return false;
}

}
