#include "shared_core.h"
#include "test_dialogs.h"

#include <gtest/gtest.h>

namespace {
PFN_DBMEndDialog g_endDialog = nullptr;

INT_PTR CALLBACK TwoEditsProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

// Ends itself with 42 through the manager once its loop runs.
INT_PTR CALLBACK SelfEndingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK)
            g_endDialog(dialog, 42);
        return TRUE;
    }
    return FALSE;
}

class DialogManager : public ::testing::Test
{
protected:
    SharedCore core;
    PFN_DBMCreateDialogParam createDialog = KD_BIND(core, DBMCreateDialogParam);
    PFN_DBMDialogBoxParam dialogBox = KD_BIND(core, DBMDialogBoxParam);
    PFN_DBMEndDialog endDialog = KD_BIND(core, DBMEndDialog);
    PFN_DBMIsDialogMessage isDialogMessage = KD_BIND(core, DBMIsDialogMessage);
    PFN_KdTestManagedDialogCount managedCount = KD_BIND(core, KdTestManagedDialogCount);

    void SetUp() override { g_endDialog = endDialog; }

    HWND CreateTwoEdits()
    {
        return createDialog(GetModuleHandleA(nullptr), IDD_TWO_EDITS, nullptr, TwoEditsProc, 0);
    }

    // A message loop as the programs run it: the manager sees each message first.
    void Pump()
    {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            if (!isDialogMessage(&message)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
    }
};

TEST_F(DialogManager, TabInAModelessDialogMovesTheFocusThroughTheManager)
{
    HWND dialog = CreateTwoEdits();
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    HWND first = GetDlgItem(dialog, IDC_FIRST_EDIT);
    SetFocus(first);
    ASSERT_EQ(GetFocus(), first);

    PostMessageA(first, WM_KEYDOWN, VK_TAB, 0x000F0001);
    Pump();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_SECOND_EDIT));
    endDialog(dialog, 0);
}

TEST_F(DialogManager, OnlyMessagesOfLiveManagedDialogsAreTaken)
{
    HWND dialog = CreateTwoEdits();
    HWND plain = CreateWindowExA(0, "STATIC", "plain", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    MSG toEdit = {GetDlgItem(dialog, IDC_FIRST_EDIT), WM_CHAR, 'a', 0, 0, {0, 0}};
    MSG toPlain = {plain, WM_CHAR, 'a', 0, 0, {0, 0}};
    EXPECT_TRUE(isDialogMessage(&toEdit));
    EXPECT_FALSE(isDialogMessage(&toPlain));
    EXPECT_FALSE(isDialogMessage(nullptr));

    endDialog(dialog, 0);
    toPlain.hwnd = dialog;
    EXPECT_FALSE(isDialogMessage(&toPlain));
    DestroyWindow(plain);
}

TEST_F(DialogManager, EndingAModelessDialogDestroysItAndLeavesTheList)
{
    int before = managedCount();
    HWND ended = CreateTwoEdits();
    HWND destroyed = CreateTwoEdits();
    EXPECT_EQ(managedCount(), before + 2);

    EXPECT_TRUE(endDialog(ended, 1));
    EXPECT_FALSE(IsWindow(ended));
    DestroyWindow(destroyed);
    EXPECT_EQ(managedCount(), before);
}

TEST_F(DialogManager, AModalDialogReturnsTheResultItEndsWith)
{
    int before = managedCount();
    EXPECT_EQ(dialogBox(GetModuleHandleA(nullptr), IDD_TWO_EDITS, nullptr, SelfEndingProc, 0), 42);
    EXPECT_EQ(managedCount(), before);
}
}
