#include "forms/directory_list.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace forms {

namespace {
std::string CurrentFolder()
{
    char path[MAX_PATH] = "";
    DWORD length = ::GetCurrentDirectoryA(MAX_PATH, path);
    return std::string(path, length < MAX_PATH ? length : 0);
}

std::string Normalized(std::string path)
{
    while (path.size() > 3 && path.back() == '\\')
        path.pop_back();
    if (path.size() == 2 && path[1] == ':')
        path += '\\';
    return path;
}

std::vector<std::string> Subfolders(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    std::string pattern = folder + (folder.back() == '\\' ? "*" : "\\*");
    HANDLE search = ::FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        std::string name = found.cFileName;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && name != "." && name != "..")
            names.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}
}

TDirectoryListBox::TDirectoryListBox(std::string name) : TListBox(std::move(name)), m_directory(CurrentFolder())
{
}

void TDirectoryListBox::Command(int idOffset, int code)
{
    if (code == LBN_DBLCLK && EventsOn())
        OpenEntry(ItemIndex());
    TListBox::Command(idOffset, code);
}

void TDirectoryListBox::Attach(HWND dialog, WORD firstId)
{
    TListBox::Attach(dialog, firstId);
    Fill();
}

void TDirectoryListBox::Fill()
{
    if (Handle() == nullptr)
        return;
    Clear();
    // The open folders: the root, then each folder of the path.
    std::string rest = m_directory;
    m_openFolders = 0;
    for (size_t start = 0; start < rest.size();) {
        size_t end = rest.find('\\', start);
        std::string folder = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        Add(m_openFolders == 0 ? folder + "\\" : folder);
        ++m_openFolders;
        start = end == std::string::npos ? rest.size() : end + 1;
    }
    for (const std::string& folder : Subfolders(m_directory))
        Add(folder);
    SetItemIndex(m_openFolders - 1);
}

void TDirectoryListBox::SetDirectory(const std::string& path)
{
    std::string folder = Normalized(path);
    bool changed = folder != m_directory;
    m_directory = folder;
    Fill();
    if (changed && EventsOn())
        Fire(OnChange);
}

void TDirectoryListBox::OpenEntry(int index)
{
    if (index < 0 || index >= Count())
        return;
    std::string path;
    if (index < m_openFolders) {
        for (int open = 0; open <= index; ++open)
            path += Item(open) + (open == 0 ? "" : "\\");
    } else {
        path = m_directory + (m_directory.back() == '\\' ? "" : "\\") + Item(index);
    }
    SetDirectory(path);
}

TDriveComboBox::TDriveComboBox(std::string name, TDirectoryListBox& list)
    : TComboBox(std::move(name)), m_list(list)
{
}

void TDriveComboBox::Command(int idOffset, int code)
{
    if (code == CBN_SELCHANGE && EventsOn()) {
        // The folder that is current on that drive, as the shell keeps it.
        char path[MAX_PATH] = "";
        std::string drive = Drive();
        if (!drive.empty() && ::GetFullPathNameA(drive.c_str(), MAX_PATH, path, nullptr) > 0)
            m_list.SetDirectory(path);
    }
    TComboBox::Command(idOffset, code);
}

void TDriveComboBox::Attach(HWND dialog, WORD firstId)
{
    TComboBox::Attach(dialog, firstId);
    char drives[512] = "";
    ::GetLogicalDriveStringsA(sizeof drives, drives);
    for (const char* drive = drives; *drive != '\0'; drive += lstrlenA(drive) + 1)
        Add(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])))) + ":");
    ShowDriveOf(m_list.Directory());
}

void TDriveComboBox::ShowDriveOf(const std::string& path)
{
    if (path.size() >= 2 && path[1] == ':')
        SetItemIndex(IndexOf(std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])))) +
                             ":"));
}

}
