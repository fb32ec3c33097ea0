#pragma once
// The recent-file list: the last nine files opened, newest first, kept in
// the profile's "Recent Files" section and shown in the "&File" menu.
#include "framework/afx_string.h"
#include "framework/menu.h"

#include <list>

class CMruList
{
public:
    // Loads File_1, File_2, ... up to the first missing one.
    CMruList();
    // Saves the list and deletes the values a longer list left behind.
    virtual ~CMruList();
    CMruList(const CMruList&) = delete;
    CMruList& operator=(const CMruList&) = delete;

    void Add(const CString& path);
    // Puts the recent items in place of the "Recent File" placeholder.
    void UpdateMenu(CMenu* popup);
    BOOL GetPath(UINT id, CString& path) const;

    std::list<CString> m_list;
    int m_nMax = 9;
    int m_nMenuPos = 0;
};
