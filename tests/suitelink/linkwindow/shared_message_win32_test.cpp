#include "suitelink/linkwindow/shared_message.h"

#include "suite/include/kdcore70.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

constexpr UINT kSendYourselfTheText = WM_APP + 1;

UINT g_shared = 0;
std::vector<SharedNotice> g_notices;  // what the window made of each shared message
std::vector<UINT> g_messages;
std::vector<LPSTR> g_insertedTexts;

void RecordInsertedText(LPSTR text)
{
    g_insertedTexts.push_back(text);
}

LRESULT CALLBACK NoticeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    g_messages.push_back(message);
    if (message == kSendYourselfTheText)
        return SendMessageA(window, g_shared, KMAC_INSERTTEXT, reinterpret_cast<LPARAM>("SelectWord()"));
    if (message == g_shared)
        g_notices.push_back(ReadSharedNotice(g_shared, message, wParam));
    return DefWindowProcA(window, message, wParam, lParam);
}

class SharedMessageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_shared = RegisterWindowMessageA("SuitelinkTestSharedMessage");
        g_notices.clear();
        g_messages.clear();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = NoticeProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "SuitelinkNoticeWindow";
        RegisterClassA(&windowClass);
        m_window = CreateWindowA("SuitelinkNoticeWindow", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override
    {
        UnguardQueuedInsertText();
        DestroyWindow(m_window);
    }

    // Runs `send` on another thread while this one takes the messages it sends.
    void FromAnotherThread(const std::function<void(HWND)>& send)
    {
        std::atomic<bool> done{false};
        HWND window = m_window;
        std::thread sender([&] {
            send(window);
            done = true;
        });
        MSG message;
        while (!done) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_SENDMESSAGE);
            PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        sender.join();
    }

    void DispatchQueued()
    {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
    }

    HWND m_window = nullptr;
};

TEST_F(SharedMessageTest, NamesTheTwoNoticesOfTheSharedMessageOnly)
{
    struct Case
    {
        UINT shared;
        UINT message;
        WPARAM wParam;
        SharedNotice expect;
    };
    const Case cases[] = {
        {g_shared, g_shared, KMAC_INSERTTEXT, SharedNotice::InsertText},
        {g_shared, g_shared, KMAC_INSERTERCLOSED, SharedNotice::InserterClosed},
        {g_shared, g_shared, 0, SharedNotice::None},
        {g_shared, WM_COMMAND, KMAC_INSERTTEXT, SharedNotice::None},
        {0, 0, KMAC_INSERTTEXT, SharedNotice::None},
    };
    for (const Case& row : cases)
        EXPECT_EQ(ReadSharedNotice(row.shared, row.message, row.wParam), row.expect)
            << row.message << " " << row.wParam;
}

TEST_F(SharedMessageTest, TheMainWindowTypesTheTextEndsWithTheInserterAndPassesOnTheRest)
{
    struct Case
    {
        UINT shared;
        UINT message;
        WPARAM wParam;
        bool isShared;
        bool inserted;
        bool destroyPosted;
    };
    const Case cases[] = {
        {g_shared, g_shared, KMAC_INSERTTEXT, true, true, false},
        {g_shared, g_shared, KMAC_INSERTERCLOSED, true, false, true},
        {g_shared, g_shared, 0, true, false, false},
        {g_shared, WM_COMMAND, KMAC_INSERTERCLOSED, false, false, false},
        {0, 0, KMAC_INSERTERCLOSED, false, false, false},
    };
    char text[] = "SelectWord()";
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.message << " " << row.wParam);
        g_insertedTexts.clear();
        EXPECT_EQ(ActOnSharedNotice(row.shared, m_window, row.message, row.wParam, reinterpret_cast<LPARAM>(text),
                                    RecordInsertedText),
                  row.isShared);
        EXPECT_EQ(g_insertedTexts, row.inserted ? std::vector<LPSTR>{text} : std::vector<LPSTR>{});
        MSG destroy;
        EXPECT_EQ(PeekMessageA(&destroy, m_window, WM_DESTROY, WM_DESTROY, PM_REMOVE) != FALSE, row.destroyPosted);
    }
}

TEST_F(SharedMessageTest, TakesTheTextOnlyWhenThisThreadSentIt)
{
    SendMessageA(m_window, kSendYourselfTheText, 0, 0);
    FromAnotherThread([](HWND window) {
        SendMessageA(window, g_shared, KMAC_INSERTTEXT, reinterpret_cast<LPARAM>("SelectWord()"));
    });
    // Sent on this thread, but inside another thread's send.
    FromAnotherThread([](HWND window) { SendMessageA(window, kSendYourselfTheText, 0, 0); });
    FromAnotherThread([](HWND window) { SendMessageA(window, g_shared, KMAC_INSERTERCLOSED, 0); });

    EXPECT_EQ(g_notices, (std::vector<SharedNotice>{SharedNotice::InsertText, SharedNotice::None,
                                                    SharedNotice::None, SharedNotice::InserterClosed}));
}

TEST_F(SharedMessageTest, TheGuardTurnsAQueuedTextIntoNothingAndLetsTheOtherNoticeThrough)
{
    PostMessageA(m_window, g_shared, KMAC_INSERTTEXT, 0x1234);
    DispatchQueued();
    ASSERT_EQ(g_notices.size(), 1u) << "without the guard the queued text arrives";

    g_notices.clear();
    GuardQueuedInsertText(g_shared);
    PostMessageA(m_window, g_shared, KMAC_INSERTTEXT, 0x1234);
    PostMessageA(m_window, g_shared, KMAC_INSERTERCLOSED, 0);
    DispatchQueued();

    EXPECT_EQ(g_notices, std::vector<SharedNotice>{SharedNotice::InserterClosed});
    EXPECT_NE(std::find(g_messages.begin(), g_messages.end(), static_cast<UINT>(WM_NULL)), g_messages.end());
}

}
