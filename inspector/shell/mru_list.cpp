/*
 * Loads recent paths from the profile on construction, keeps them in memory with the newest first,
 * and writes them back on destruction. The menu builder and the id lookup both number the list
 * upward from ID_FILE_MRU_FIRST, which is how a chosen item finds its path. Add changes the list
 * alone; the menu follows at the next UpdateMenu.
 */
#include "mru_list.h"

#include "resource.h"
#include "framework/win_app.h"

#include <cstdio>
#include <string>

namespace {
const char kSection[] = "Recent Files";
// Holds the four characters of "&1. ", a path of 259 and the terminator; snprintf cuts a longer
// text.
const int kMenuTextBytes = 264;

CString ValueName(int number)
{
    CString name;
    name.Format("%s_%i", "File", number);
    return name;
}

// A '&' would show as a mnemonic: the menu shows the path as it is.
std::string MenuSafe(const CString& path)
{
    std::string text;
    for (char ch : path.str()) {
        if (ch == '&')
            text += '&';
        text += ch;
    }
    return text;
}
}

CMruList::CMruList()
{
    for (int number = 1; number <= m_nMax; number++) {
        CString path = AfxGetApp()->GetProfileString(kSection, ValueName(number));
        if (path.IsEmpty())
            break;
        if (path.GetLength() < MAX_PATH)  // no file name is longer; such a value was not written by us
            m_list.push_back(path);
    }
}

CMruList::~CMruList()
{
    int number = 1;
    for (; !m_list.empty(); number++) {
        AfxGetApp()->WriteProfileString(kSection, ValueName(number), m_list.front());
        m_list.pop_front();
    }
    // After saving three paths number is 4: with five values stored before, File_4 and File_5 are
    // deleted and the failure on File_6 ends the loop.
    while (AfxGetApp()->DeleteProfileValue(kSection, ValueName(number)))
        number++;
}

void CMruList::Add(const CString& path)
{
    if (path.IsEmpty())
        return;
    // Taking out an equal path first makes a reopened file move to the front instead of appearing
    // twice.
    m_list.remove(path);
    m_list.push_front(path);
    if (static_cast<int>(m_list.size()) > m_nMax)
        m_list.pop_back();
}

void CMruList::UpdateMenu(CMenu* popup)
{
    // 0 means not searched yet, -1 not found. The position is remembered because an empty list
    // leaves no item with this id to search for later.
    if (m_nMenuPos == 0) {
        m_nMenuPos = -1;
        for (int position = 0;; position++) {
            UINT id = popup->GetMenuItemID(position);
            if (id == static_cast<UINT>(-1))
                break;
            if (id == ID_FILE_MRU_FIRST) {
                m_nMenuPos = position;
                break;
            }
        }
    }
    for (UINT id = ID_FILE_MRU_FIRST; popup->RemoveMenu(id, MF_BYCOMMAND); id++) {
    }
    int number = 1;
    for (const CString& path : m_list) {
        char text[kMenuTextBytes];
        std::snprintf(text, sizeof text, "&%i. %s", number, MenuSafe(path).c_str());
        // With m_nMenuPos 6 the third path goes to position 8; -1 appends at the end of the menu.
        UINT position = m_nMenuPos < 0 ? static_cast<UINT>(-1) : static_cast<UINT>(m_nMenuPos + number - 1);
        popup->InsertMenu(position, MF_BYPOSITION | MF_STRING, ID_FILE_MRU_FIRST + number - 1, text);
        number++;
    }
}

BOOL CMruList::GetPath(UINT id, CString& path) const
{
    UINT entryId = ID_FILE_MRU_FIRST;
    for (const CString& entry : m_list) {
        if (entryId == id) {
            path = entry;
            return TRUE;
        }
        entryId++;
    }
    return FALSE;
}
