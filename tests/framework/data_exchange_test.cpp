#include "framework_fixture.h"
#include "framework/controls.h"
#include "framework/dialog.h"

#include <gtest/gtest.h>

namespace {
TEST(ParseInteger, AcceptsOnlyAWholeDecimalNumber)
{
    struct Case
    {
        const char* text;
        bool accepted;
        int value;
    };
    const Case cases[] = {
        {"60", true, 60},     {" -5 ", true, -5},  {"+7", true, 7},         {"", false, 0},
        {"  ", false, 0},     {"12a", false, 0},   {"1 2", false, 0},       {"0x10", false, 0},
        {"2147483647", true, 2147483647},          {"2147483648", false, 0}, {"-", false, 0},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(ParseInteger(c.text, &value), c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

// A parent window with an edit and a check box, as a dialog's controls.
class Controls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FrameworkApp();
        m_parent.m_hWnd = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                          GetModuleHandleA(nullptr), nullptr);
        m_edit = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 50, 20, m_parent.m_hWnd,
                                 reinterpret_cast<HMENU>(11), GetModuleHandleA(nullptr), nullptr);
        m_check = CreateWindowExA(0, "BUTTON", "", WS_CHILD | BS_AUTOCHECKBOX, 0, 30, 50, 20, m_parent.m_hWnd,
                                  reinterpret_cast<HMENU>(12), GetModuleHandleA(nullptr), nullptr);
    }
    void TearDown() override { DestroyWindow(m_parent.m_hWnd); }

    CWindowHandle m_parent;
    HWND m_edit = nullptr;
    HWND m_check = nullptr;
};

HHOOK g_hook = nullptr;
std::string g_boxText;

LRESULT CALLBACK DismissBoxes(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && GetDlgItem(window, 0xFFFF) != nullptr) {
        char text[200] = "";
        GetWindowTextA(GetDlgItem(window, 0xFFFF), text, sizeof text);
        g_boxText = text;
        PostMessageA(window, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

TEST_F(Controls, IntegersAndChecksMoveBothWays)
{
    int number = 25;
    BOOL checked = TRUE;
    CDataExchange out(&m_parent, FALSE);
    DDX_Text(&out, 11, number);
    DDX_Check(&out, 12, checked);
    char text[16] = "";
    GetWindowTextA(m_edit, text, sizeof text);
    EXPECT_STREQ(text, "25");
    EXPECT_EQ(SendMessageA(m_check, BM_GETCHECK, 0, 0), BST_CHECKED);

    SetWindowTextA(m_edit, " 90 ");
    SendMessageA(m_check, BM_SETCHECK, BST_UNCHECKED, 0);
    CDataExchange in(&m_parent, TRUE);
    DDX_Text(&in, 11, number);
    DDX_Check(&in, 12, checked);
    EXPECT_FALSE(in.m_bFailed);
    EXPECT_EQ(number, 90);
    EXPECT_FALSE(checked);
}

TEST_F(Controls, ANonIntegerIsRefusedAndStopsTheExchange)
{
    int number = 60;
    BOOL checked = FALSE;
    SetWindowTextA(m_edit, "soon");
    SendMessageA(m_check, BM_SETCHECK, BST_CHECKED, 0);
    g_boxText.clear();
    g_hook = SetWindowsHookExA(WH_CBT, DismissBoxes, nullptr, GetCurrentThreadId());
    CDataExchange in(&m_parent, TRUE);
    DDX_Text(&in, 11, number);
    DDX_Check(&in, 12, checked);
    UnhookWindowsHookEx(g_hook);
    EXPECT_TRUE(in.m_bFailed);
    EXPECT_EQ(g_boxText, "Please enter an integer.");
    EXPECT_EQ(number, 60);
    EXPECT_FALSE(checked);
}

TEST_F(Controls, ControlsBindToTheirIds)
{
    CEdit edit;
    CDataExchange exchange(&m_parent, FALSE);
    DDX_Control(&exchange, 11, edit);
    EXPECT_EQ(edit.m_hWnd, m_edit);
}
}
