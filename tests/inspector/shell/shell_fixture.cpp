/*
 * Gives each test an empty profile and, on request, a modeless inspector window. SetUp prepares
 * the one application object, and OpenWindow builds the window and makes it the main window.
 * TearDown closes a window the test left open before it empties the profile, since closing writes
 * settings into it.
 */
#include "shell_fixture.h"

#include "inspector/shell/resource.h"

CPagiroApp& TestApp()
{
    static CPagiroApp app("PAGIRO");
    static bool ready = false;
    // The application object lives as long as the test program, so this part must run only once,
    // however many tests call in.
    if (!ready) {
        app.SetRegistryKey("QDV");
        InitInspectorControls();
        ready = true;
    }
    return app;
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
    // Messages still queued are handled while the window's objects exist; only then are they
    // deleted.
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
    // The sheet brings the menu up to date on this message, so it has to come before the query.
    sheet().SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    return GetMenuState(file, id, MF_BYCOMMAND);
}
