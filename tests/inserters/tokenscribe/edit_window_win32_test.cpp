#include "inserters/tokenscribe/edit_window.h"

#include "inserters/tokenscribe/compiler_choice.h"
#include "tests/support/fake_editors.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct EditorCase
{
    const char* what;
    std::function<DevEnv(FakeEditors&)> open;
    int compiler;
    bool found;  // the editor of the environment opened last
};

TEST(FindEditWindow, FollowsEachEnvironmentsWindowsToItsEditor)
{
    const EditorCase cases[] = {
        {"Visual C++", [](FakeEditors& fakes) { return fakes.openVisualCpp(); }, kCompilerVisualCpp, true},
        {"Borland C++", [](FakeEditors& fakes) { return fakes.openBorlandCpp(); }, kCompilerBorland, true},
        {"Delphi", [](FakeEditors& fakes) { return fakes.openDelphi(); }, kCompilerDelphi, true},
        {"a frame of the same class library without an MDI client, in front of Visual C++",
         [](FakeEditors& fakes) {
             DevEnv ide = fakes.openVisualCpp();
             fakes.openAfxWithoutMdiClient();
             return ide;
         },
         kCompilerVisualCpp, true},
        {"only that frame", [](FakeEditors& fakes) { return fakes.openAfxWithoutMdiClient(); }, kCompilerVisualCpp,
         false},
        {"another compiler's environment", [](FakeEditors& fakes) { return fakes.openDelphi(); }, kCompilerBorland,
         false},
        {"no compiler chosen", [](FakeEditors& fakes) { return fakes.openDelphi(); }, 0, false},
    };
    for (const EditorCase& row : cases) {
        FakeEditors fakes;
        DevEnv ide = row.open(fakes);
        ForgetEditWindows();
        EXPECT_EQ(FindEditWindow(row.compiler), row.found ? ide.editor : nullptr) << row.what;
        if (row.found) {
            EXPECT_EQ(g_frame, ide.top) << row.what;
        }
    }
    ForgetEditWindows();
}

TEST(FindEditWindow, KeepsTheEditorWhileItExistsAndNeverAGoneOne)
{
    FakeEditors fakes;
    DevEnv ide = fakes.openVisualCpp();
    ForgetEditWindows();
    ASSERT_EQ(FindEditWindow(kCompilerVisualCpp), ide.editor);

    // Another editor becomes the active child: the kept one is still typed into.
    HWND client = ide.others[0];
    fakes.run([client] {
        MDICREATESTRUCTA child = {"FakeMdiChild", "Untitled2", GetModuleHandleA(nullptr), 0, 0, 200, 100, WS_VISIBLE, 0};
        SendMessageA(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&child));
    });
    EXPECT_EQ(FindEditWindow(kCompilerVisualCpp), ide.editor);

    fakes.close(ide.editor);
    EXPECT_EQ(FindEditWindow(kCompilerVisualCpp), nullptr) << "the editor was closed";
    fakes.close(ide.top);
    EXPECT_EQ(FindEditWindow(kCompilerVisualCpp), nullptr) << "the environment was closed";
    ForgetEditWindows();
}

}
