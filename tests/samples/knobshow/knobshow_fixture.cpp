/*
 * Prepares the shared library and the main window once, before the first test, and takes them down
 * after the last. Each OpenDialog then relies on both: it creates its dialog through the library,
 * with the main window as parent. The log readers ask the same library what its controls were
 * sent.
 */
#include "knobshow_fixture.h"

#include "samples/knobshow/program.h"
#include "samples/knobshow/shared_procs.h"
#include "tests/support/program_folder.h"
#include "tests/support/registry_fixture.h"

#include "suitelink/binding/shared_code_folder.h"

#include <gtest/gtest.h>

namespace {

class KnobshowEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // Must come before BindSharedCode, which finds the library's folder through this value.
        m_registry.setString(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, SHARED_CODE_VALUE, TestProgramFolder());
        g_instance = GetModuleHandleA(nullptr);
        ASSERT_TRUE(BindSharedCode());
        g_mainWindow = CreateWindowExA(0, "STATIC", "knobshow main window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                                       100, 500, 400, nullptr, nullptr, g_instance, nullptr);
    }

    void TearDown() override
    {
        DestroyWindow(g_mainWindow);
        g_mainWindow = nullptr;
        FreeSharedCode();
    }

private:
    RegistryFixture m_registry;
};

// Registers before main runs; the test framework owns and deletes the object.
const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new KnobshowEnvironment);

}

OpenDialog::OpenDialog(UINT id, DLGPROC procedure)
    : m_dialog(g_shared.DBMCreateDialogParam(g_instance, id, g_mainWindow, procedure, 0))
{
}

OpenDialog::~OpenDialog()
{
    // A test may have closed the dialog already, for example with OK.
    if (IsWindow(m_dialog))
        SendMessageA(m_dialog, WM_COMMAND, IDCANCEL, 0);
}

LRESULT OpenDialog::command(int id, int code, HWND control) const
{
    return SendMessageA(m_dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

std::vector<KCONTROLMSG> ControlLog(HWND control)
{
    auto read = SharedEntry<PFN_KdTestControlLog>("KdTestControlLog");
    // Index -1 asks only for the number of entries.
    std::vector<KCONTROLMSG> entries(read(control, -1, nullptr));
    for (int index = 0; index < int(entries.size()); ++index)
        read(control, index, &entries[index]);
    return entries;
}

std::vector<KCONTROLMSG> ControlLog(HWND control, UINT message)
{
    std::vector<KCONTROLMSG> all = ControlLog(control), chosen;
    for (const KCONTROLMSG& entry : all)
        if (entry.message == message)
            chosen.push_back(entry);
    return chosen;
}
