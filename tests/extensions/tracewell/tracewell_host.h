#pragma once
// tracewell.dll loaded into the stand-in host for one application, with the
// command libraries of the word processor and the presentation program named
// in the registry, and what a test reads of it as a user sees it: its
// dynamic commands, its dialogs and their controls.
#include "suite/exthost/extension_host.h"
#include "suite/include/rtlib70.h"
#include "tests/suitelink/binding/shared_code_test_entry.h"
#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

std::string BesideProgram(const std::string& file);
// True when the module of the file beside the program is loaded.
bool IsLoadedBesideProgram(const std::string& file);

// The dialog of this thread with the caption, NULL when none is open.
HWND FindDialog(const char* caption);
int CountDialogs(const char* caption);
std::vector<std::string> ListLines(HWND list);
std::vector<std::string> ComboItems(HWND combo);
std::string ComboSelection(HWND combo);
std::string ItemText(HWND dialog, int id);

inline const char kTracewell[] = "tracewell.dll";
inline const char kLexaroCommands[] = "lxcmds70.dll";
inline const char kVizmoraCommands[] = "vzcmds70.dll";
// Commands with 50 and with 51 parameters (commandlib/long_commands.txt).
inline const char kLongCommands[] = "twcmds70.dll";

class TracewellHost : public ::testing::Test
{
protected:
    // The word processor's commands come from the command library of that
    // file beside the program.
    explicit TracewellHost(const char* application = "Lexaro", const char* lexaroCommands = kLexaroCommands)
        : m_application(application), m_lexaroCommands(lexaroCommands)
    {
    }
    void SetUp() override;
    void TearDown() override;

    ExtensionHost& host() const { return *m_host; }
    // The temporary id of tracewell's command of that internal name.
    WORD CommandId(const std::wstring& name) const;
    // The compatibility entry for another application, as a second host
    // would call it.
    DWORD RecordApplication(const char* name);
    // Delivers the menu-load token, so that the application's window is known.
    DWORD LoadMenu(KMENUOBJECT& menu);
    HWND OpenShowTokens();
    HWND OpenSendToken();
    // Types the command into the Send Token dialog and presses Send.
    void Send(HWND dialog, const char* tokenText);

    std::string m_application;
    std::string m_lexaroCommands;
    // The dialogs open visible; activated, they would take the focus from
    // the windows of test programs running beside this one.
    HHOOK m_noActivation = nullptr;
    RegistryFixture m_registry;
    std::unique_ptr<ExtensionHost> m_host;
    std::vector<ATOM> m_atoms;
};
