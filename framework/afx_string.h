#pragma once
// CString: the framework's string, a thin layer over std::string for the
// calls the shell makes (formatting, resource strings, searching).
#include <windows.h>

#include <string>

class CString
{
public:
    CString() = default;
    CString(LPCSTR text) : m_text(text != nullptr ? text : "") {}
    CString(const std::string& text) : m_text(text) {}

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    operator LPCSTR() const { return m_text.c_str(); }
    LPCSTR GetString() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    // Index of the last occurrence of ch, or -1.
    int ReverseFind(char ch) const;
    CString Mid(int first) const;
    CString Left(int count) const;
    // Removes leading and trailing blanks and tabs.
    CString& Trim();
    void Format(LPCSTR format, ...);
    // FALSE when the string resource does not exist.
    BOOL LoadString(UINT id);

    CString& operator+=(const CString& more) { m_text += more.m_text; return *this; }
    CString& operator+=(LPCSTR more) { m_text += more; return *this; }
    CString& operator+=(char ch) { m_text += ch; return *this; }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, LPCSTR b) { return CString(a.m_text + b); }
    friend CString operator+(LPCSTR a, const CString& b) { return CString(a + b.m_text); }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_text != b.m_text; }
    friend bool operator==(const CString& a, LPCSTR b) { return a.m_text == b; }

private:
    std::string m_text;
};
