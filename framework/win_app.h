#pragma once
// The application object: start-up through InitInstance, the main window and
// the profile kept under HKEY_CURRENT_USER\Software\<registry key>\<profile name>.
#include "afx_string.h"

class CWnd;

class CWinApp
{
public:
    // appName NULL: the program file's name without its extension.
    explicit CWinApp(LPCSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // FALSE ends the program without a message loop.
    virtual BOOL InitInstance() { return FALSE; }
    virtual int Run();

    // The look of old 3-D controls is the system's own today.
    void Enable3dControlsStatic() {}
    void SetRegistryKey(LPCSTR company);
    // The framework's help command: there is no help file, so it does nothing.
    void OnHelp() {}

    // Integers are REG_DWORD values, strings REG_SZ. A value of another type or
    // size reads as the default.
    UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) const;
    BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value) const;
    CString GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue = "") const;
    BOOL WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value) const;
    // FALSE when the value did not exist or could not be removed.
    BOOL DeleteProfileValue(LPCSTR section, LPCSTR entry) const;

    CString m_pszAppName;
    CString m_pszRegistryKey;
    CString m_pszProfileName;
    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
    CString m_lpCmdLine;

private:
    HKEY OpenSection(LPCSTR section, bool create) const;
};

CWinApp* AfxGetApp();
// A box captioned with the application's name, owned by the main window.
int AfxMessageBox(LPCSTR text, UINT type = MB_OK);
