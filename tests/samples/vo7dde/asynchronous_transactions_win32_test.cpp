// VO7DDE in the mode it starts in: asynchronous transactions, each reported
// by the callback when it completes, one after another in one conversation.
#include "dde_servers_process.h"
#include "vo7dde_window.h"

#include "samples/vo7dde/resource.h"
#include "samples/vo7dde/vo7dde_state.h"
#include "tests/support/box_catcher.h"
#include "tests/support/dialog_watch.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using Texts = std::vector<std::pair<int, std::string>>;

// Dispatches this thread's messages (the server's answers reach the client
// through them) until the condition holds or ten seconds have passed.
bool PumpUntil(const std::function<bool()>& condition)
{
    DWORD end = GetTickCount() + 10000;
    while (!condition() && GetTickCount() < end) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        Sleep(10);
    }
    return condition();
}

class AsynchronousTransactions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_servers.serving());
        transactionTimeout = TIMEOUT_ASYNC;
        client.command(IDM_CONNECT_TABULON);
        ASSERT_EQ(client.lines().size(), 1u);
    }
    // Picks the menu command, fills and confirms its dialog, then waits for
    // the completion's box.
    CaughtBox transact(int command, const Texts& texts)
    {
        DialogWatch answer(nullptr, [&](HWND dialog) {
            if (!IsMessageBox(dialog))
                AnswerDialog(dialog, texts, {});
        });
        const size_t shown = m_boxes.boxes().size();
        client.command(command);
        if (!PumpUntil([&] { return m_boxes.boxes().size() > shown; }))
            return {"<no box>", ""};
        return m_boxes.boxes().back();
    }

    DdeServersProcess m_servers{"--item TBW|System|R1C1=42"};
    Vo7ddeWindow client;
    // Yes to a question to abort a transaction still pending, so that a
    // completion that never came shows as that question, not as a hang.
    BoxCatcher m_boxes{BoxReading::InItsLoop, IDYES};
};

TEST_F(AsynchronousTransactions, ExecutePokeAndRequestEachCompleteInOneConversation)
{
    const CaughtBox executed = {"DDE Request Return", "DDE Execute Transaction\nReturned Successfully"};
    const CaughtBox poked = {"DDE Request Return", "R2C2\nReturned:\n"};
    const CaughtBox requested = {"DDE Request Return", "R2C2\nReturned:\nabc"};
    EXPECT_EQ(transact(IDM_EXECUTE, {{IDC_DATA, "[AppMaximize()]"}}), executed);
    EXPECT_EQ(dwPendingXact[0], 0u);
    EXPECT_EQ(transact(IDM_POKE, {{IDC_ITEM, "R2C2"}, {IDC_DATA, "abc"}}), poked);
    EXPECT_EQ(dwPendingXact[0], 0u);
    EXPECT_EQ(transact(IDM_REQUEST, {{IDC_ITEM, "R2C2"}}), requested);
    EXPECT_EQ(dwPendingXact[0], 0u);
    EXPECT_EQ(transact(IDM_REQUEST, {{IDC_ITEM, "R1C1"}}), (CaughtBox{"DDE Request Return", "R1C1\nReturned:\n42"}));
    EXPECT_EQ(m_servers.log(), (std::vector<std::string>{"execute TBW|System 16: [AppMaximize()]",
                                                         "poke TBW|System|R2C2 4: abc", "request TBW|System|R2C2",
                                                         "request TBW|System|R1C1"}));

    transactionTimeout = 5000;
    EXPECT_EQ(transact(IDM_REQUEST, {{IDC_ITEM, "R2C2"}}), requested) << "synchronous mode works after them";
    EXPECT_EQ(m_boxes.boxes().size(), 5u) << "each reported once, no question to abort one";
}
}
