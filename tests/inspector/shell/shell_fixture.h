#pragma once
// The inspector's window built as the application builds it, but modeless,
// so a test drives it with the messages a user's actions produce.
#include "inspector/shell/inspector_window.h"
#include "inspector/shell/pagiro_app.h"
#include "stored_profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The application object of the test program, named PAGIRO so the profile is the program's.
CPagiroApp& TestApp();


// Handles what is queued for this thread.
void PumpMessages();

class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void OpenWindow(LPCSTR commandLine = "");
    // Destroys the window and the objects, as the end of the program does.
    void CloseWindow();
    CTabSheet& sheet() { return m_window->sheet; }
    std::string Title();
    // The state flags of a "&File" item after the menu has been opened.
    UINT FileMenuState(UINT id);

    std::unique_ptr<InspectorWindow> m_window;
};
