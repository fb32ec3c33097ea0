/*
 * Runs execute, poke and request transactions from the client's menu against a helper server
 * process, and checks both ends: the message boxes the client shows and the lines the server logs.
 * The fixture connects one conversation in SetUp; transact then picks a command and fills in its
 * dialog from a watch callback, while a BoxCatcher records and answers the boxes. The globals
 * transactionTimeout, dwPendingXact and dwXactResult choose the mode or show the state of the
 * conversation's slot. Derived fixtures change only the server's arguments.
 */
#include "tests/samples/vo7dde/dde_servers_process.h"
#include "tests/samples/vo7dde/vo7dde_window.h"

#include "samples/vo7dde/resource.h"
#include "samples/vo7dde/vo7dde_state.h"
#include "tests/support/box_catcher.h"
#include "tests/support/dialog_watch.h"

#include <gtest/gtest.h>

namespace {
using Texts = std::vector<std::pair<int, std::string>>;

const CaughtBox EXECUTE_FAILED = {"VO7DDE", "Execute Transaction Failed."};
const CaughtBox POKE_FAILED = {"VO7DDE", "Poke Transaction Failed."};
const CaughtBox REQUEST_FAILED = {"VO7DDE", "Request Transaction Failed."};

// DDEML delivers asynchronous completions through window messages, so waiting for one means
// dispatching them; a plain Sleep would hold them back.
void PumpMessages(DWORD milliseconds)
{
    DWORD end = GetTickCount() + milliseconds;
    while (GetTickCount() < end) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&message);
        Sleep(10);
    }
}

CaughtBox Returned(const std::string& text)
{
    return {"DDE Request Return", text};
}

// A client with one synchronous conversation to the spreadsheet's System topic.
class Transactions : public ::testing::Test
{
protected:
    explicit Transactions(const std::string& servers = "--item TBW|System|R1C1=42") : m_servers(servers) {}
    void SetUp() override
    {
        ASSERT_TRUE(m_servers.serving());
        // A number of milliseconds selects synchronous transactions, so a result is known when the
        // command returns. The asynchronous test overrides this in its body, after SetUp.
        transactionTimeout = 5000;
        client.command(IDM_CONNECT_TABULON);
        // A fatal failure here keeps the test body from running without a conversation.
        ASSERT_EQ(client.lines().size(), 1u);
    }

    // Picks the menu command and fills and confirms the dialog it opens.
    void transact(int command, const Texts& texts, const std::vector<int>& checked = {})
    {
        // Message boxes are dialogs too and reach this callback; they are left to the BoxCatcher,
        // as they have no fields to fill.
        DialogWatch answer(nullptr, [&](HWND dialog) {
            if (!IsMessageBox(dialog))
                AnswerDialog(dialog, texts, checked);
        });
        client.command(command);
    }
    std::vector<std::string> log() const { return m_servers.log(); }

    // Declared before client, so the servers start before it and are destroyed after it, and the
    // client can end its conversation while they still run.
    DdeServersProcess m_servers;
    Vo7ddeWindow client;
};

TEST_F(Transactions, ExecuteSendsTheTextAndItsZero)
{
    BoxCatcher boxes(BoxReading::InItsLoop);
    transact(IDM_EXECUTE, {{IDC_DATA, "[AppMaximize()]"}});
    // The text has 15 characters, and the zero after it makes the 16 bytes logged.
    EXPECT_EQ(log(), std::vector<std::string>{"execute TBW|System 16: [AppMaximize()]"});
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Transactions, ADataHandleSendsTheWholeBufferWithNothingAfterTheText)
{
    transact(IDM_EXECUTE, {{IDC_DATA, std::string(100, 'X')}}, {IDC_USE_DATA_HANDLE});
    // The short text follows the long one on purpose: any X left over in the 2048 bytes would show
    // up after "hi" in the log.
    transact(IDM_EXECUTE, {{IDC_DATA, "hi"}}, {IDC_USE_DATA_HANDLE});
    transact(IDM_POKE, {{IDC_ITEM, "R2C2"}, {IDC_DATA, "7"}}, {IDC_USE_DATA_HANDLE});
    EXPECT_EQ(log(), (std::vector<std::string>{"execute TBW|System 2048: " + std::string(100, 'X'),
                                               "execute TBW|System 2048: hi", "poke TBW|System|R2C2 2048: 7"}));
}

TEST_F(Transactions, APokeStoresTheItemThatARequestThenReturns)
{
    BoxCatcher boxes(BoxReading::InItsLoop);
    transact(IDM_REQUEST, {{IDC_ITEM, "R1C1"}});
    transact(IDM_POKE, {{IDC_ITEM, "R2C2"}, {IDC_DATA, "abc"}});
    transact(IDM_REQUEST, {{IDC_ITEM, "R2C2"}});
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{Returned("R1C1\nReturned:\n42"), Returned("R2C2\nReturned:\nabc")}));
    // "abc" and its zero are the 4 bytes of the poke. The log also shows that the second request
    // went to the server and was not answered from the client's own data.
    EXPECT_EQ(log(), (std::vector<std::string>{"request TBW|System|R1C1", "poke TBW|System|R2C2 4: abc",
                                               "request TBW|System|R2C2"}));
}

TEST_F(Transactions, AnItemTheServerDoesNotHaveFailsTheRequest)
{
    BoxCatcher boxes(BoxReading::InItsLoop);
    transact(IDM_REQUEST, {{IDC_ITEM, "R9C9"}});
    EXPECT_EQ(boxes.boxes(), std::vector<CaughtBox>{REQUEST_FAILED});
}

TEST_F(Transactions, AnItemTooLongForAStringHandleFailsWithoutReachingTheServer)
{
    BoxCatcher boxes(BoxReading::InItsLoop);
    // A DDE string handle holds at most 255 characters, so 300 make its creation fail in the
    // client and the log stays empty.
    std::string item(300, 'I');
    transact(IDM_POKE, {{IDC_ITEM, item}, {IDC_DATA, "abc"}});
    transact(IDM_REQUEST, {{IDC_ITEM, item}});
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{POKE_FAILED, REQUEST_FAILED}));
    EXPECT_TRUE(log().empty());
}

TEST_F(Transactions, WithoutASelectionNoDialogOpens)
{
    BoxCatcher boxes(BoxReading::InItsLoop);
    // Index -1 clears the list box's selection while the conversation itself stays connected.
    client.select(-1);
    for (int command : {IDM_EXECUTE, IDM_REQUEST, IDM_POKE}) {
        DialogWatch dialogs(nullptr, [](HWND dialog) {
            if (!IsMessageBox(dialog))
                ADD_FAILURE() << WindowText(dialog);
        });
        client.command(command);
    }
    EXPECT_EQ(boxes.boxes(), std::vector<CaughtBox>(3, {"VO7DDE", "Please select a conversation!"}));
    EXPECT_TRUE(log().empty());
}

// A pending asynchronous transaction on the slot: the question comes first.
TEST_F(Transactions, NoToTheAbortQuestionKeepsTheDialogOpenAndYesGoesOn)
{
    // No comes first because the server's log grows over both rounds: it has to be empty after No
    // and hold one line after Yes.
    for (int answer : {IDNO, IDYES}) {
        // An invented id makes the slot look busy without a real transaction behind it. It is set
        // in each round, since Yes clears it.
        dwPendingXact[0] = 12345;
        BoxCatcher questions(BoxReading::InItsLoop, answer);
        int opened = 0;
        DialogWatch watch(nullptr, [&](HWND dialog) {
            if (IsMessageBox(dialog))
                return;
            // The first time, the dialog is filled in and confirmed. If it is reported again it is
            // still open after the question, and Cancel lets the command return.
            if (++opened == 1)
                AnswerDialog(dialog, {{IDC_DATA, "Go"}}, {});
            else
                PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        client.command(IDM_EXECUTE);
        EXPECT_EQ(questions.boxes(), (std::vector<CaughtBox>{{"VO7DDE", "Abort current transaction?"}}));
        if (answer == IDNO) {
            EXPECT_EQ(opened, 2) << "the dialog is still open after No";
            EXPECT_EQ(dwPendingXact[0], 12345u);
            EXPECT_TRUE(log().empty());
        } else {
            EXPECT_EQ(dwPendingXact[0], 0u);
            // "Go" and its zero make 3 bytes.
            EXPECT_EQ(log(), std::vector<std::string>{"execute TBW|System 3: Go"});
        }
    }
}

// The transaction's id is kept until its completion (or a disconnect)
// clears it. Nothing has dispatched the server's answer yet when the dialog
// has just ended, so the id is there; whether Wine completes it later is not
// relied on.
TEST_F(Transactions, AnAsynchronousTransactionKeepsItsIdInTheSlot)
{
    BoxCatcher boxes(BoxReading::InItsLoop);
    transactionTimeout = TIMEOUT_ASYNC;
    transact(IDM_EXECUTE, {{IDC_DATA, "Later"}});
    // An asynchronous call returns at once, and DDEML hands back a nonzero id through its result
    // parameter.
    EXPECT_NE(dwXactResult, 0u);
    EXPECT_EQ(dwPendingXact[0], dwXactResult);
    PumpMessages(300);
    client.command(IDM_DISCONNECT);
    // The slot is empty by now whether the completion or the disconnect cleared it.
    EXPECT_EQ(dwPendingXact[0], 0u);
}

class RefusingServers : public Transactions
{
protected:
    // The item still exists on this server, so the poke and the request fail because they are
    // refused, not because the item is unknown.
    RefusingServers() : Transactions("--refuse-transactions --item TBW|System|R1C1=42") {}
};

TEST_F(RefusingServers, EachRefusedTransactionShowsItsFailure)
{
    BoxCatcher boxes(BoxReading::InItsLoop);
    transact(IDM_EXECUTE, {{IDC_DATA, "x"}});
    transact(IDM_POKE, {{IDC_ITEM, "R1C1"}, {IDC_DATA, "x"}});
    transact(IDM_REQUEST, {{IDC_ITEM, "R1C1"}});
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{EXECUTE_FAILED, POKE_FAILED, REQUEST_FAILED}));
    EXPECT_EQ(log().size(), 3u) << "each reached the server";
}

class LongAnswers : public Transactions
{
protected:
    // Ten digits repeated 300 times make 3000 characters, meant to be more than the client's
    // buffer holds.
    LongAnswers() : Transactions("--repeat-requests 300 --item TBW|System|Big=0123456789") {}
};

TEST_F(LongAnswers, AnAnswerLongerThanTheBoxIsCutToFitAndEndsInDots)
{
    BoxCatcher boxes(BoxReading::InItsLoop);
    transact(IDM_REQUEST, {{IDC_ITEM, "Big"}});
    ASSERT_EQ(boxes.boxes().size(), 1u);
    const std::string& text = boxes.boxes()[0].text;
    std::string start = "Big\nReturned:\n0123456789";
    // DATA_SIZE includes the terminating zero, so the longest text is one shorter.
    EXPECT_EQ(text.size(), DATA_SIZE - 1u);
    EXPECT_EQ(text.substr(0, start.size()), start);
    // With a DATA_SIZE of 2048 the text has 2047 characters: 14 of heading, 2030 digits and 3
    // dots. As 2030 is a whole number of tens, the last digit kept is a 9. Changing DATA_SIZE or
    // the heading can change that digit.
    EXPECT_EQ(text.substr(text.size() - 4), "9...") << "the last digits give way to the dots";
}
}
