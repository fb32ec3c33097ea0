// Each guard with a body that throws, called the way Windows or the suite
// calls it: the process goes on, and the caller gets the entry's failure
// result, while a body that succeeds keeps its own.
#include "platform/boundary_guard.h"

#include <commctrl.h>
#include <ddeml.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Private messages from the WM_APP range, which system controls do not use, so nothing but the
// tests sends them here.
const UINT kFail = WM_APP + 1;
const UINT kAnswer = WM_APP + 2;
const LRESULT kAnswered = 42;
const char kClassName[] = "BoundaryGuardTestWindow";

// Because it is marked noreturn, a callback with a result can end in this call without a return
// statement.
[[noreturn]] void Fail()
{
    throw std::out_of_range("failed");
}

// Fails at kFail, and at WM_CREATE when the creation data asks it to.
LRESULT CALLBACK FailingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The creation data serves as a switch: any non-null pointer makes creation fail, and what it
    // points to is not read.
    if (message == kFail || (message == WM_CREATE && reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams))
        Fail();
    if (message == kAnswer)
        return kAnswered;
    return DefWindowProcA(window, message, wParam, lParam);
}

INT_PTR CALLBACK FailingDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG || message == kFail)
        Fail();
    return message == kAnswer;
}

LRESULT CALLBACK FailingSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == kFail)
        Fail();
    if (message == kAnswer)
        return kAnswered;
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK FailingCreationHook(int code, WPARAM, LPARAM)
{
    if (code == HCBT_CREATEWND)
        Fail();
    return 0;
}

BOOL CALLBACK FailingEnumProc(HWND, LPARAM)
{
    Fail();
}

// The DDE callback has no parameter for its own instance, so the instance id it needs to read a
// topic's text is kept here.
DWORD g_server = 0;

// Takes a conversation on the topic "Accepted" and fails on any other.
HDDEDATA CALLBACK FailingDdeCallback(UINT type, UINT, HCONV, HSZ topic, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    if (type != XTYP_CONNECT)
        return nullptr;
    char name[16] = "";
    DdeQueryStringA(g_server, topic, name, sizeof name, CP_WINANSI);
    if (lstrcmpA(name, "Accepted") != 0)
        Fail();
    // For a connect request a TRUE result accepts the conversation and zero refuses it, so the
    // refusal is also the guard's failure result.
    return reinterpret_cast<HDDEDATA>(TRUE);
}

HDDEDATA CALLBACK QuietDdeCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    return nullptr;
}

// The calling forms of the suite's callers: a recorder's text callback, a
// command inserter's button, an extension's entry.
void WINAPI FailingTextCallback(LPCWSTR)
{
    Fail();
}

int WINAPI FailingButton(DWORD pressed, DWORD)
{
    if (pressed)
        Fail();
    // Not zero, so the body's own result can be told from the one the guard gives on failure.
    return 7;
}

// Registers a window class around the failing procedure for each test and keeps the windows to be
// destroyed afterwards.
class BoundaryGuardTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = GuardedWindowProc<FailingWindowProc>;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kClassName;
        ASSERT_NE(RegisterClassA(&windowClass), 0);
    }
    void TearDown() override
    {
        // The windows go first, because a class cannot be unregistered while a window of it
        // exists.
        for (HWND window : m_windows)
            DestroyWindow(window);
        UnregisterClassA(kClassName, GetModuleHandleA(nullptr));
    }
    HWND Create(const char* className, void* creationData = nullptr)
    {
        HWND window = CreateWindowExA(0, className, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), creationData);
        // A refused creation is not recorded, so TearDown meets only handles that were really
        // given out.
        if (window != nullptr)
            m_windows.push_back(window);
        return window;
    }

    std::vector<HWND> m_windows;
};

TEST_F(BoundaryGuardTest, AFailingMessageIsHandledWithZeroAndAFailingCreationRefusesTheWindow)
{
    HWND window = Create(kClassName);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(SendMessageA(window, kFail, 0, 0), 0);
    // Sent after the failure, which shows that the same window still works and that a normal
    // result passes through unchanged.
    EXPECT_EQ(SendMessageA(window, kAnswer, 0, 0), kAnswered);
    int failCreation = 1;
    // Zero at WM_CREATE would let the creation go on, so the null handle shows that the guard
    // answers this message differently from the others.
    EXPECT_EQ(Create(kClassName, &failCreation), nullptr);
}

TEST_F(BoundaryGuardTest, AFailingDialogProcedureHasNotHandledTheMessage)
{
    // A dialog template must start on a four-byte boundary. The three zero words after the header
    // stand for no menu, the standard dialog class and an empty title.
    struct alignas(4)
    {
        DLGTEMPLATE head;
        WORD menu, windowClass, title;
    } dialogTemplate = {{WS_POPUP, 0, 0, 0, 0, 10, 10}, 0, 0, 0};
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &dialogTemplate.head, nullptr,
                                             Guarded<FailingDialogProc>, 0);
    ASSERT_NE(dialog, nullptr) << "a failing WM_INITDIALOG still makes the dialog";
    // Handed to the fixture, which destroys the dialog along with the other windows.
    m_windows.push_back(dialog);
    SendMessageA(dialog, kFail, 0, 0);
    // Called directly because a message sent to the dialog returns the dialog manager's answer,
    // not the procedure's own TRUE or FALSE.
    EXPECT_EQ(Guarded<FailingDialogProc>(dialog, kFail, 0, 0), FALSE);
    EXPECT_EQ(Guarded<FailingDialogProc>(dialog, kAnswer, 0, 0), TRUE);
}

TEST_F(BoundaryGuardTest, AFailingSubclassProcedureAnswersZero)
{
    HWND window = Create("STATIC");
    ASSERT_TRUE(SetWindowSubclass(window, Guarded<FailingSubclassProc>, 1, 0));
    EXPECT_EQ(SendMessageA(window, kFail, 0, 0), 0);
    EXPECT_EQ(SendMessageA(window, kAnswer, 0, 0), kAnswered);
    // Windows finds a subclass by procedure and id together, so both must be the same as when it
    // was set.
    RemoveWindowSubclass(window, Guarded<FailingSubclassProc>, 1);
}

TEST_F(BoundaryGuardTest, AFailingHookLetsTheEventThroughAndAFailingEnumerationStops)
{
    HHOOK hook = SetWindowsHookExA(WH_CBT, Guarded<FailingCreationHook>, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    // A non-zero result from this hook would forbid the window, so its creation shows that the
    // guard gave zero.
    EXPECT_NE(Create("STATIC"), nullptr);
    // Removed before the next check, so later window creations do not run the failing hook.
    UnhookWindowsHookEx(hook);
    // The window made above gives the enumeration something to call back for. The failing call
    // counts as FALSE, which stops it and becomes the result.
    EXPECT_FALSE(EnumThreadWindows(GetCurrentThreadId(), Guarded<FailingEnumProc>, 0));
}

// Runs a DDE server and a client in the same thread and connects once on an accepted topic and
// once on a failing one.
TEST_F(BoundaryGuardTest, AFailingDdeCallbackRefusesTheConversation)
{
    DWORD client = 0;
    ASSERT_EQ(DdeInitializeA(&g_server, Guarded<FailingDdeCallback>, APPCLASS_STANDARD, 0), DMLERR_NO_ERROR);
    ASSERT_EQ(DdeInitializeA(&client, QuietDdeCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
    HSZ service = DdeCreateStringHandleA(g_server, "BoundaryGuardTest", CP_WINANSI);
    // The service has to be registered before the client tries to connect to it.
    ASSERT_NE(DdeNameService(g_server, service, nullptr, DNS_REGISTER), nullptr);
    HSZ clientService = DdeCreateStringHandleA(client, "BoundaryGuardTest", CP_WINANSI);
    for (const char* topic : {"Accepted", "Failing"}) {
        HSZ clientTopic = DdeCreateStringHandleA(client, topic, CP_WINANSI);
        HCONV conversation = DdeConnect(client, clientService, clientTopic, nullptr);
        // Both topics go through the same check: "Accepted" must give a conversation and "Failing"
        // none, so a guard that refused everything would not pass.
        EXPECT_EQ(conversation != nullptr, lstrcmpA(topic, "Accepted") == 0) << topic;
        if (conversation != nullptr)
            DdeDisconnect(conversation);
        DdeFreeStringHandle(client, clientTopic);
    }
    DdeFreeStringHandle(client, clientService);
    DdeNameService(g_server, service, nullptr, DNS_UNREGISTER);
    DdeFreeStringHandle(g_server, service);
    // The string handles and the service name are given up first, since they belong to instances
    // that end here.
    DdeUninitialize(client);
    DdeUninitialize(g_server);
}

TEST_F(BoundaryGuardTest, TheSuitesCallbacksAndTheEntriesGiveZeroOrNothing)
{
    // There is no result to compare; the check is that the call returns and the test goes on.
    Guarded<FailingTextCallback>(L"Lexaro.US.SelectWord()");
    EXPECT_EQ(Guarded<FailingButton>(1, 0), 0);
    EXPECT_EQ(Guarded<FailingButton>(0, 0), 7);
    // The return type is spelled out because the body has no return statement, from which void
    // would be deduced.
    EXPECT_EQ(ZeroOnFailure([]() -> DWORD { Fail(); }), 0u);
    EXPECT_EQ(ZeroOnFailure([] { return WORD(1); }), 1);
}
}
