#include "tests/samples/vo7dde/dde_servers_process.h"
#include "tests/samples/vo7dde/vo7dde_window.h"

#include "samples/vo7dde/conversations.h"
#include "samples/vo7dde/resource.h"
#include "samples/vo7dde/vo7dde_state.h"
#include "tests/support/box_catcher.h"
#include "tests/support/dialog_watch.h"

#include <gtest/gtest.h>

namespace {
const CaughtBox CONNECT_FAILED = {"VO7DDE",
                                  "Could not establish conversation.  Either the desired application was not "
                                  "running, or you already have 20 active conversations."};

// Sheet1 to Sheet20: topics enough for twenty conversations, since under
// Wine one client holds a single conversation per service and topic.
std::string SheetPairs()
{
    std::string pairs = "--lexaro";
    for (int sheet = 1; sheet <= MAX_CONVERSATIONS; ++sheet)
        pairs += " --pair TBW|Sheet" + std::to_string(sheet);
    return pairs;
}

class Conversations : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_servers = new DdeServersProcess(SheetPairs()); }
    static void TearDownTestSuite()
    {
        delete s_servers;
        s_servers = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_servers->serving()); }

    // Connects through the Custom DDE Conversation dialog.
    void connectUserDefined(const std::string& service, const std::string& topic, int button = IDOK)
    {
        DialogWatch answer(nullptr, [&](HWND dialog) {
            if (!IsMessageBox(dialog))
                AnswerDialog(dialog, {{IDC_APPLICATION, service}, {IDC_TOPIC, topic}}, {}, button);
        });
        client.command(IDM_CONNECT_USER_DEFINED);
    }
    void connectSheets(int first, int last)
    {
        for (int sheet = first; sheet <= last; ++sheet)
            connectUserDefined("TBW", "Sheet" + std::to_string(sheet));
    }

    static DdeServersProcess* s_servers;
    Vo7ddeWindow client;
};
DdeServersProcess* Conversations::s_servers = nullptr;

TEST_F(Conversations, EachKnownPairConnectsAndIsListedSelected)
{
    const struct
    {
        int command;
        const char* line;
    } pairs[] = {
        {IDM_CONNECT_LEXARO, "CONV: LXWin7_Macros, Commands"}, {IDM_CONNECT_TABULON, "CONV: TBW, System"},
        {IDM_CONNECT_MAILMESH, "CONV: Mailmesh, Command"},     {IDM_CONNECT_VIZMORA, "CONV: Vizmora, Command"},
        {IDM_CONNECT_VELLUMARK, "CONV: Vellumark, System"},    {IDM_CONNECT_CONTACTRA, "CONV: LXCT, RunMacro"},
        {IDM_CONNECT_RQWIN, "CONV: RQWIN, Command"},
    };
    BoxCatcher boxes;
    std::vector<std::string> expected;
    for (const auto& pair : pairs) {
        client.command(pair.command);
        expected.push_back(pair.line);
        EXPECT_EQ(client.selection(), static_cast<int>(expected.size()) - 1) << pair.line;
    }
    EXPECT_EQ(client.lines(), expected);
    EXPECT_EQ(client.connectedSlots(), 7);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Conversations, AUserDefinedPairConnectsAndACancelledOneIsNotTried)
{
    BoxCatcher boxes;
    connectUserDefined("tbw", "system", IDCANCEL);
    EXPECT_TRUE(client.lines().empty());
    connectUserDefined("tbw", "system");
    EXPECT_EQ(client.lines(), std::vector<std::string>{"CONV: tbw, system"});
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(Conversations, APairNobodyServesShowsTheConnectionFailure)
{
    BoxCatcher boxes;
    connectUserDefined("TBW", "NoSuchTopic");
    connectUserDefined("NoSuchService", "System");
    connectUserDefined(std::string(255, 'S'), std::string(255, 'T'));
    EXPECT_EQ(boxes.boxes(), std::vector<CaughtBox>(3, CONNECT_FAILED));
    EXPECT_TRUE(client.lines().empty());
    EXPECT_EQ(client.connectedSlots(), 0);
}

TEST_F(Conversations, TwentyAreHeldAndDisconnectAllFreesEverySlot)
{
    BoxCatcher boxes;
    connectSheets(1, MAX_CONVERSATIONS);
    EXPECT_EQ(client.connectedSlots(), 20);
    EXPECT_TRUE(boxes.boxes().empty());

    client.command(IDM_CONNECT_VIZMORA);
    EXPECT_EQ(boxes.boxes(), std::vector<CaughtBox>{CONNECT_FAILED});
    EXPECT_EQ(client.lines().size(), 20u);
    EXPECT_STREQ(szConvName[19], "CONV: TBW, Sheet20");

    client.command(IDM_DISCONNECT_ALL);
    EXPECT_TRUE(client.lines().empty());
    EXPECT_EQ(client.connectedSlots(), 0);
    for (int slot = 0; slot < MAX_CONVERSATIONS; ++slot)
        EXPECT_STREQ(szConvName[slot], "") << slot;

    client.command(IDM_CONNECT_VIZMORA);
    EXPECT_EQ(client.lines(), std::vector<std::string>{"CONV: Vizmora, Command"});
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(Conversations, DisconnectEndsTheSelectedConversationAndFreesItsSlotForTheNext)
{
    client.command(IDM_CONNECT_TABULON);
    client.command(IDM_CONNECT_VIZMORA);
    client.command(IDM_CONNECT_RQWIN);
    client.select(1);
    client.command(IDM_DISCONNECT);
    EXPECT_EQ(client.lines(), (std::vector<std::string>{"CONV: TBW, System", "CONV: RQWIN, Command"}));
    EXPECT_EQ(hConv[1], nullptr);
    EXPECT_STREQ(szConvName[1], "");
    EXPECT_EQ(FindConversation(1), 2);

    client.command(IDM_CONNECT_CONTACTRA);
    EXPECT_STREQ(szConvName[1], "CONV: LXCT, RunMacro");
    EXPECT_EQ(FindConversation(2), 1);
}

// Two conversations with one pair list two equal lines (Wine refuses the
// second connection, so the table is filled here as connections fill it).
TEST_F(Conversations, EqualLinesBothFindTheFirstSlot)
{
    client.command(IDM_CONNECT_TABULON);
    client.command(IDM_CONNECT_VIZMORA);
    HCONV second = hConv[1];
    hConv[2] = second;
    lstrcpyA(szConvName[2], szConvName[0]);
    SendMessageA(hwndConvList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(szConvName[2]));

    EXPECT_EQ(FindConversation(0), 0);
    EXPECT_EQ(FindConversation(1), 1);
    EXPECT_EQ(FindConversation(2), 0) << "two equal lines both find the first slot";
    EXPECT_EQ(FindConversation(3), -1) << "past the list";
    hConv[2] = nullptr;
    szConvName[2][0] = '\0';
}

TEST_F(Conversations, DisconnectWithoutASelectionOnlyBeeps)
{
    BoxCatcher boxes;
    client.command(IDM_CONNECT_TABULON);
    client.select(-1);
    client.command(IDM_DISCONNECT);
    EXPECT_EQ(client.lines().size(), 1u);
    EXPECT_EQ(client.connectedSlots(), 1);
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST(RefusingConnections, AConnectionTheServerRefusesShowsTheConnectionFailure)
{
    DdeServersProcess refusing("--refuse-connect");
    ASSERT_TRUE(refusing.serving());
    Vo7ddeWindow client;
    BoxCatcher boxes;
    client.command(IDM_CONNECT_TABULON);
    EXPECT_EQ(boxes.boxes(), std::vector<CaughtBox>{CONNECT_FAILED});
    EXPECT_EQ(client.connectedSlots(), 0);
}

TEST(StoppedServers, AnApplicationThatIsNotRunningShowsTheConnectionFailure)
{
    Vo7ddeWindow client;
    BoxCatcher boxes;
    client.command(IDM_CONNECT_VELLUMARK);
    EXPECT_EQ(boxes.boxes(), std::vector<CaughtBox>{CONNECT_FAILED});
    EXPECT_TRUE(client.lines().empty());
}
}
