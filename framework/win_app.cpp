#include "win_app.h"

#include "wnd.h"

#include <vector>

namespace {
CWinApp* g_app = nullptr;

CString ProgramName()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, sizeof path);
    CString name(path);
    int slash = name.ReverseFind('\\');
    if (slash >= 0)
        name = name.Mid(slash + 1);
    int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}
}

CWinApp::CWinApp(LPCSTR appName)
    : m_pszAppName(appName != nullptr ? CString(appName) : ProgramName()), m_pszProfileName(m_pszAppName)
{
    g_app = this;
    m_hInstance = GetModuleHandleA(nullptr);
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

int CWinApp::Run()
{
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

void CWinApp::SetRegistryKey(LPCSTR company)
{
    m_pszRegistryKey = company;
    m_pszProfileName = m_pszAppName;
}

HKEY CWinApp::OpenSection(LPCSTR section, bool create) const
{
    CString path = "Software\\" + m_pszRegistryKey + "\\" + m_pszProfileName + "\\" + section;
    HKEY key = nullptr;
    LONG result = create
        ? RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr)
        : RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ | KEY_WRITE, &key);
    return result == ERROR_SUCCESS ? key : nullptr;
}

UINT CWinApp::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const
{
    HKEY key = OpenSection(section, false);
    if (key == nullptr)
        return static_cast<UINT>(defaultValue);
    DWORD value = 0;
    DWORD type = 0;
    DWORD size = sizeof value;
    LONG result = RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
        return static_cast<UINT>(defaultValue);
    return value;
}

BOOL CWinApp::WriteProfileInt(LPCSTR section, LPCSTR entry, int value) const
{
    HKEY key = OpenSection(section, true);
    if (key == nullptr)
        return FALSE;
    DWORD data = static_cast<DWORD>(value);
    LONG result = RegSetValueExA(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue) const
{
    HKEY key = OpenSection(section, false);
    if (key == nullptr)
        return CString(defaultValue);
    DWORD type = 0;
    DWORD size = 0;
    LONG result = RegQueryValueExA(key, entry, nullptr, &type, nullptr, &size);
    CString value(defaultValue);
    if (result == ERROR_SUCCESS && type == REG_SZ) {
        // One byte more than stored, so a value saved without its zero still ends.
        std::vector<char> buffer(size + 1, '\0');
        DWORD read = size;
        if (RegQueryValueExA(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &read)
                == ERROR_SUCCESS
            && type == REG_SZ && read <= size)
            value = CString(buffer.data());
    }
    RegCloseKey(key);
    return value;
}

BOOL CWinApp::WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value) const
{
    HKEY key = OpenSection(section, true);
    if (key == nullptr)
        return FALSE;
    LONG result = RegSetValueExA(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                 static_cast<DWORD>(lstrlenA(value) + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

BOOL CWinApp::DeleteProfileValue(LPCSTR section, LPCSTR entry) const
{
    HKEY key = OpenSection(section, false);
    if (key == nullptr)
        return FALSE;
    LONG result = RegDeleteValueA(key, entry);
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

CWinApp* AfxGetApp()
{
    return g_app;
}

int AfxMessageBox(LPCSTR text, UINT type)
{
    CWinApp* app = AfxGetApp();
    HWND owner = app != nullptr && app->m_pMainWnd != nullptr ? app->m_pMainWnd->m_hWnd : nullptr;
    return MessageBoxA(owner, text, app != nullptr ? app->m_pszAppName.GetString() : "", type);
}
