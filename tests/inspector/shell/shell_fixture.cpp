#include "shell_fixture.h"

#include "inspector/shell/resource.h"

#include <shlwapi.h>

CPagiroApp& TestApp()
{
    static CPagiroApp app("PAGIRO");
    static bool ready = false;
    if (!ready) {
        app.SetRegistryKey("QDV");
        InitInspectorControls();
        ready = true;
    }
    return app;
}

void ClearProfile()
{
    SHDeleteKeyA(HKEY_CURRENT_USER, "Software\\QDV\\PAGIRO");
}

DWORD StoredDword(LPCSTR section, LPCSTR entry, DWORD missing)
{
    std::string key = std::string("Software\\QDV\\PAGIRO\\") + section;
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    if (SHGetValueA(HKEY_CURRENT_USER, key.c_str(), entry, &type, &value, &size) != ERROR_SUCCESS || type != REG_DWORD)
        return missing;
    return value;
}

void StoreValue(LPCSTR section, LPCSTR entry, DWORD type, const void* data, DWORD size)
{
    std::string key = std::string("Software\\QDV\\PAGIRO\\") + section;
    ASSERT_EQ(SHSetValueA(HKEY_CURRENT_USER, key.c_str(), entry, type, data, size), static_cast<DWORD>(ERROR_SUCCESS));
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void ShellTest::SetUp()
{
    TestApp();
    ClearProfile();
}

void ShellTest::TearDown()
{
    if (m_window)
        CloseWindow();
    TestApp().m_pMainWnd = nullptr;
    ClearProfile();
}

void ShellTest::OpenWindow(LPCSTR commandLine)
{
    m_window.reset(new InspectorWindow("LX Document Viewer", commandLine));
    TestApp().m_pMainWnd = &m_window->sheet;
    ASSERT_TRUE(m_window->sheet.Create());
    PumpMessages();
}

void ShellTest::CloseWindow()
{
    m_window->sheet.DestroyWindow();
    PumpMessages();
    m_window.reset();
    TestApp().m_pMainWnd = nullptr;
}

std::string ShellTest::Title()
{
    return sheet().GetWindowText().str();
}

UINT ShellTest::FileMenuState(UINT id)
{
    HMENU file = GetSubMenu(sheet().GetMenu(), 0);
    sheet().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    return GetMenuState(file, id, MF_BYCOMMAND);
}
