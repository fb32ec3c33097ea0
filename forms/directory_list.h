#pragma once
// A folder list (the open folders from the drive's root down, then the
// folders inside the current one; a double-click opens one) and a drive
// box of upper-case drive letters bound to it.
#include "forms/list_controls.h"

#include <string>

namespace forms {

class TDirectoryListBox : public TListBox
{
public:
    // Starts in the folder current when the list is made.
    explicit TDirectoryListBox(std::string name);

    // The full path, without a trailing backslash except at a drive's root.
    const std::string& Directory() const { return m_directory; }
    // Fills the list; fires OnChange when the folder differs.
    void SetDirectory(const std::string& path);
    // Opens entry index as a double-click does.
    void OpenEntry(int index);

    TNotifyEvent OnChange;

protected:
    void Attach(HWND dialog, WORD firstId) override;
    void Command(int idOffset, int code) override;

private:
    void Fill();

    std::string m_directory;
    int m_openFolders = 0;
};

class TDriveComboBox : public TComboBox
{
public:
    // list: the folder list the drive box moves to the chosen drive.
    TDriveComboBox(std::string name, TDirectoryListBox& list);

    // "C:"
    std::string Drive() const { return Text(); }

protected:
    void Attach(HWND dialog, WORD firstId) override;
    void Command(int idOffset, int code) override;

private:
    void ShowDriveOf(const std::string& path);

    TDirectoryListBox& m_list;
};

}
