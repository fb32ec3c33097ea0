// The command inserter as the code inserters open it and a user drives it:
// text typed into its edit box, then Insert, an extra button or Close.
#include "tests/support/dialog_watch.h"

#include "suite/include/kdcore70.h"
#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kCaption[] = "Insert Token Information";

// One shared message the owner received, with what it could see then.
struct SharedMessage
{
    WPARAM what;
    std::string text;
    bool inserterExists;
};

std::vector<SharedMessage> g_received;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == KshSharedMsg()) {
        SharedMessage received{wParam, "", FindWindowA(nullptr, kCaption) != nullptr};
        if (wParam == KMAC_INSERTTEXT)
            received.text = reinterpret_cast<const char*>(lParam);
        g_received.push_back(received);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The program's main window that opens the inserter and gets its messages.
class Owner
{
public:
    Owner()
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = OwnerProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "InserterTestOwner";
        RegisterClassA(&windowClass);
        m_window = CreateWindowExA(0, "InserterTestOwner", "Owner", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
        g_received.clear();
    }
    ~Owner()
    {
        if (IsWindow(m_window))
            DestroyWindow(m_window);
    }
    HWND window() const { return m_window; }

private:
    HWND m_window;
};

struct ButtonCall
{
    std::vector<DWORD> arguments;
};
std::vector<ButtonCall> g_buttonCalls;

int WINAPI ButtonA(DWORD a, DWORD b, DWORD c, DWORD d, DWORD e, DWORD f)
{
    g_buttonCalls.push_back({{a, b, c, d, e, f}});
    return 1;
}

int WINAPI ButtonB(DWORD a, DWORD b)
{
    g_buttonCalls.push_back({{a, b}});
    return 1;
}

BOOL Open(HWND owner, const char* textA = "Initialize OLE", const char* textB = "&Record",
          KMACBUTTONPROC6 handlerA = ButtonA, KMACBUTTONPROC2 handlerB = ButtonB, const char* language = "US")
{
    return KmacCommandInserter(0, language, owner, KMAC_FLAGS_AUTOSCRIBE, kCaption, textA, textB, 0, handlerA,
                               handlerB);
}

HWND Inserter()
{
    return FindWindowA(nullptr, kCaption);
}

void Click(int id)
{
    SendMessageA(GetDlgItem(Inserter(), id), BM_CLICK, 0, 0);
}

DWORD AsArgument(HWND window)
{
    return static_cast<DWORD>(reinterpret_cast<UINT_PTR>(window));
}

class CommandInserter : public ::testing::Test
{
protected:
    void SetUp() override { g_buttonCalls.clear(); }
    void TearDown() override
    {
        if (Inserter() != nullptr)
            Click(KMAC_ID_CLOSE);
        SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, nullptr);
    }
    Owner m_owner;
};

TEST_F(CommandInserter, OpensOwnedByTheCallerWithTheCaptionAndTheCallKept)
{
    const WORD atom = GlobalAddAtomA("Lexaro");
    ASSERT_TRUE(KmacCommandInserter(atom, "US", m_owner.window(), KMAC_FLAGS_TOKENSCRIBE, kCaption, "", "C&ompilers",
                                    0, nullptr, ButtonB));
    HWND inserter = Inserter();
    ASSERT_NE(inserter, nullptr);
    EXPECT_TRUE(IsWindowVisible(inserter));
    EXPECT_EQ(GetWindow(inserter, GW_OWNER), m_owner.window());
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(GetPropA(inserter, KMAC_PROP_FLAGS)), KMAC_FLAGS_TOKENSCRIBE);
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(GetPropA(inserter, KMAC_PROP_ATOM)), atom);
    EXPECT_EQ(KdTestManagedDialogCount(), 1) << "a modeless dialog of the dialog manager";
    GlobalDeleteAtom(atom);
}

TEST_F(CommandInserter, AnExtraButtonShowsOnlyWithBothTextAndHandler)
{
    struct Case
    {
        const char* text;
        bool handler;
        bool shown;
    };
    const Case cases[] = {{"&Record", true, true}, {"", true, false}, {nullptr, true, false}, {"&Record", false, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Open(m_owner.window(), c.text, c.text, c.handler ? ButtonA : nullptr,
                         c.handler ? ButtonB : nullptr));
        for (int id : {KMAC_ID_BUTTON_A, KMAC_ID_BUTTON_B}) {
            EXPECT_EQ(IsWindowVisible(GetDlgItem(Inserter(), id)) != FALSE, c.shown)
                << "button " << id << " text " << (c.text ? c.text : "NULL") << " handler " << c.handler;
        }
        if (c.shown) {
            EXPECT_EQ(WindowText(GetDlgItem(Inserter(), KMAC_ID_BUTTON_B)), c.text);
        }
        Click(KMAC_ID_CLOSE);
    }
}

TEST_F(CommandInserter, InsertHandsTheOwnerTheWholeTextDuringTheClick)
{
    ASSERT_TRUE(Open(m_owner.window()));
    SetDlgItemTextA(Inserter(), KMAC_ID_TEXT, "Lexaro.US.TableCreate(3,3)");
    Click(KMAC_ID_INSERT);
    const std::string longText(2000, 'x');
    SetDlgItemTextA(Inserter(), KMAC_ID_TEXT, longText.c_str());
    Click(KMAC_ID_INSERT);

    ASSERT_EQ(g_received.size(), 2u);
    EXPECT_EQ(g_received[0].what, KMAC_INSERTTEXT);
    EXPECT_EQ(g_received[0].text, "Lexaro.US.TableCreate(3,3)");
    EXPECT_EQ(g_received[1].text, longText) << "the library does not cut the text";
}

// The programs' message loops offer every message to the dialog manager first.
void PumpThroughDialogManager()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!DBMIsDialogMessage(&message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

TEST_F(CommandInserter, EnterInTheEditInsertsAndEscapeCloses)
{
    ASSERT_TRUE(Open(m_owner.window()));
    HWND edit = GetDlgItem(Inserter(), KMAC_ID_TEXT);
    SetDlgItemTextA(Inserter(), KMAC_ID_TEXT, "SelectWord()");
    SetFocus(edit);
    PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
    PumpThroughDialogManager();
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].text, "SelectWord()");

    PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 1);
    PumpThroughDialogManager();
    EXPECT_EQ(Inserter(), nullptr);
    ASSERT_EQ(g_received.size(), 2u);
    EXPECT_EQ(g_received[1].what, KMAC_INSERTERCLOSED);
}

TEST_F(CommandInserter, CloseDestroysTheDialogBeforeTellingTheOwner)
{
    ASSERT_TRUE(Open(m_owner.window()));
    Click(KMAC_ID_CLOSE);
    EXPECT_EQ(Inserter(), nullptr);
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].what, KMAC_INSERTERCLOSED);
    EXPECT_FALSE(g_received[0].inserterExists);
    EXPECT_EQ(KdTestManagedDialogCount(), 0);

    ASSERT_TRUE(Open(m_owner.window())) << "opens again once closed";
    SendMessageA(Inserter(), WM_CLOSE, 0, 0);
    EXPECT_EQ(Inserter(), nullptr);
    ASSERT_EQ(g_received.size(), 2u);
    EXPECT_EQ(g_received[1].what, KMAC_INSERTERCLOSED) << "the system menu's close is Close too";
}

TEST_F(CommandInserter, TheExtraButtonsCallTheirHandlersWithTheirOwnArgumentCounts)
{
    ASSERT_TRUE(Open(m_owner.window()));
    HWND inserter = Inserter();
    Click(KMAC_ID_BUTTON_A);
    Click(KMAC_ID_BUTTON_B);
    ASSERT_EQ(g_buttonCalls.size(), 2u);
    const std::vector<DWORD> expectedA = {AsArgument(inserter), AsArgument(m_owner.window()), 0, 0, 0, 0};
    const std::vector<DWORD> expectedB = {AsArgument(inserter), AsArgument(m_owner.window())};
    EXPECT_EQ(g_buttonCalls[0].arguments, expectedA);
    EXPECT_EQ(g_buttonCalls[1].arguments, expectedB);
    EXPECT_TRUE(g_received.empty());
}

TEST_F(CommandInserter, RefusesWithoutAnOwnerTheLanguageOrWhileOpen)
{
    EXPECT_FALSE(Open(nullptr));
    EXPECT_FALSE(Open(reinterpret_cast<HWND>(0x1234)));
    EXPECT_FALSE(Open(m_owner.window(), "A", "B", ButtonA, ButtonB, "DE"));
    EXPECT_FALSE(Open(m_owner.window(), "A", "B", ButtonA, ButtonB, nullptr));
    EXPECT_EQ(Inserter(), nullptr);

    ASSERT_TRUE(Open(m_owner.window()));
    HWND first = Inserter();
    EXPECT_FALSE(Open(m_owner.window())) << "one inserter at a time";
    EXPECT_EQ(Inserter(), first);
}

TEST_F(CommandInserter, TheTestSwitchMakesItRefuse)
{
    SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, "RecorderStart,KmacCommandInserter");
    EXPECT_FALSE(Open(m_owner.window()));
    SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, "KmacCommandInserterClose;RecorderStart");
    EXPECT_TRUE(Open(m_owner.window())) << "names match whole";
}

TEST_F(CommandInserter, GoesWithItsOwnerWithoutAClosedMessage)
{
    ASSERT_TRUE(Open(m_owner.window()));
    DestroyWindow(m_owner.window());
    EXPECT_EQ(Inserter(), nullptr);
    EXPECT_TRUE(g_received.empty());
    Owner next;
    EXPECT_TRUE(Open(next.window()));
}

} // namespace
