/*
 * Starts the DDE servers in the test process and talks to them as a real DDEML client. Each Client
 * owns one DDEML instance and one conversation, and its transactions wait for the answer. The
 * options are filled in before StartDdeServers, so a test that changes them stops the servers and
 * starts them again. The servers' log then shows what arrived, refused transactions included. The
 * last test needs no server and checks the item definitions alone.
 */
#include "suite/ddeservers/dde_servers.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <ddeml.h>

namespace {
// DDEML requires a callback, but a client that waits for its answers gets them from
// DdeClientTransaction, so nothing has to be handled here.
HDDEDATA CALLBACK ClientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    return nullptr;
}

// A synchronous client on the servers' own thread. Under Wine one client
// instance holds a single conversation per pair, so each conversation gets
// an instance of its own.
class Client
{
public:
    Client(const char* service, const char* topic)
    {
        // DDEML takes an instance id of zero as a first initialization, so m_instance must start
        // at 0.
        DdeInitializeA(&m_instance, ClientCallback, APPCMD_CLIENTONLY, 0);
        HSZ serviceName = DdeCreateStringHandleA(m_instance, service, CP_WINANSI);
        HSZ topicName = DdeCreateStringHandleA(m_instance, topic, CP_WINANSI);
        // Null when no server takes the pair. The two string handles are this client's own and are
        // freed whether or not it connected.
        m_conversation = DdeConnect(m_instance, serviceName, topicName, nullptr);
        DdeFreeStringHandle(m_instance, serviceName);
        DdeFreeStringHandle(m_instance, topicName);
    }
    ~Client()
    {
        if (m_conversation != nullptr)
            DdeDisconnect(m_conversation);
        DdeUninitialize(m_instance);
    }
    bool connected() const { return m_conversation != nullptr; }

    bool execute(const std::string& bytes) { return send(bytes, nullptr, XTYP_EXECUTE); }
    bool poke(const char* item, const std::string& bytes) { return send(bytes, item, XTYP_POKE); }
    // The answer's bytes, or "<refused>".
    std::string request(const char* item)
    {
        HSZ itemName = DdeCreateStringHandleA(m_instance, item, CP_WINANSI);
        HDDEDATA data = DdeClientTransaction(nullptr, 0, m_conversation, itemName, CF_TEXT, XTYP_REQUEST, 5000, nullptr);
        DdeFreeStringHandle(m_instance, itemName);
        if (data == nullptr)
            return "<refused>";
        // The first call, without a buffer, only returns the size and the second copies that many
        // bytes. A terminator in the answer stays in the string, so a stored 42 comes back as
        // three bytes.
        std::string bytes(DdeGetData(data, nullptr, 0, 0), '\0');
        DdeGetData(data, reinterpret_cast<LPBYTE>(&bytes[0]), static_cast<DWORD>(bytes.size()), 0);
        DdeFreeDataHandle(data);
        return bytes;
    }

private:
    // Shared by execute and poke. An execute has no item, so its name handle stays null and is not
    // freed.
    bool send(const std::string& bytes, const char* item, UINT type)
    {
        HSZ itemName = item ? DdeCreateStringHandleA(m_instance, item, CP_WINANSI) : nullptr;
        DWORD status = 0;
        HDDEDATA result = DdeClientTransaction(reinterpret_cast<LPBYTE>(const_cast<char*>(bytes.data())),
                                               static_cast<DWORD>(bytes.size()), m_conversation, itemName, CF_TEXT,
                                               type, 5000, &status);
        if (itemName != nullptr)
            DdeFreeStringHandle(m_instance, itemName);
        // A finished transaction is not enough: the server must also have set the acknowledge bit
        // in the status.
        return result != nullptr && (status & DDE_FACK);
    }

    DWORD m_instance = 0;
    HCONV m_conversation = nullptr;
};

class DdeServers : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so no server is left to answer the next test's clients.
    void TearDown() override { StopDdeServers(); }
};

TEST_F(DdeServers, ServeEachApplicationsPairAndTheWordProcessorsOnlyWhenAsked)
{
    DdeServersOptions options;
    options.extraPairs = {{"TBW", "Sheet1"}};
    ASSERT_TRUE(StartDdeServers(options));
    // The list covers each application's pair, one in another case, the extra pair from the
    // options, and pairs nobody serves. A known service with a wrong topic, such as TBW with
    // Command, must not connect.
    const struct
    {
        const char* service;
        const char* topic;
        bool served;
    } pairs[] = {
        {"TBW", "System", true},        {"Mailmesh", "Command", true}, {"Vizmora", "Command", true},
        {"Vellumark", "System", true},  {"LXCT", "RunMacro", true},    {"RQWIN", "Command", true},
        {"tbw", "SYSTEM", true},        {"TBW", "Sheet1", true},       {"TBW", "Command", false},
        {"LXWin7_Macros", "Commands", false}, {"NoSuchService", "System", false},
    };
    for (const auto& pair : pairs)
        EXPECT_EQ(Client(pair.service, pair.topic).connected(), pair.served) << pair.service << "|" << pair.topic;

    StopDdeServers();
    options.withWordProcessor = true;
    ASSERT_TRUE(StartDdeServers(options));
    EXPECT_TRUE(Client("LXWin7_Macros", "Commands").connected());
    EXPECT_FALSE(Client("LXWin7_Macros", "RT7Commands").connected()) << "the word processor's own stand-in serves that";
}

TEST_F(DdeServers, LogWhatArrivesAndAnswerWhatWasStored)
{
    DdeServersOptions options;
    ASSERT_TRUE(options.items.storeDefinition("TBW|System|R1C1=42"));
    ASSERT_TRUE(StartDdeServers(options));
    Client tabulon("TBW", "System");
    Client vizmora("Vizmora", "Command");
    // One request per conversation: within one process Wine hands the next
    // transaction of a conversation its last request's item.
    EXPECT_TRUE(tabulon.execute(std::string("Run\0\0x\0\0", 8)));
    // The length 4 takes in the terminator, and the request below must return the same four bytes.
    EXPECT_TRUE(tabulon.poke("R2C2", std::string("abc", 4)));
    EXPECT_EQ(tabulon.request("R2C2"), std::string("abc", 4));
    EXPECT_EQ(Client("TBW", "System").request("r1c1"), std::string("42", 3)) << "items compare without regard to case";
    EXPECT_EQ(vizmora.request("R2C2"), "<refused>") << "each topic has its own items";
    // The log gives the size as sent but leaves out the zeros at the end. The execute's 8 bytes
    // are Run, two zeros, x and two zeros, logged as 8 with only the inner zeros written out. The
    // refused request appears as well.
    EXPECT_EQ(DdeServersLog(),
              (std::vector<std::string>{"execute TBW|System 8: Run\\0\\0x", "poke TBW|System|R2C2 4: abc",
                                        "request TBW|System|R2C2", "request TBW|System|r1c1",
                                        "request Vizmora|Command|R2C2"}));
}

TEST_F(DdeServers, RefuseWhatTheSwitchesSay)
{
    DdeServersOptions options;
    options.refuseTransactions = true;
    ASSERT_TRUE(options.items.storeDefinition("TBW|System|R1C1=42"));
    ASSERT_TRUE(StartDdeServers(options));
    {
        // The inner block ends this conversation before the servers are stopped further down.
        Client tabulon("TBW", "System");
        EXPECT_FALSE(tabulon.execute(std::string("x", 2)));
        EXPECT_FALSE(tabulon.poke("R1C1", std::string("7", 2)));
        EXPECT_EQ(tabulon.request("R1C1"), "<refused>") << "a refused poke stored nothing, and requests are refused";
    }
    // One entry each for the execute, the poke and the request, although all three were refused.
    EXPECT_EQ(DdeServersLog().size(), 3u);

    StopDdeServers();
    options.refuseTransactions = false;
    options.refuseConnections = true;
    ASSERT_TRUE(StartDdeServers(options));
    EXPECT_FALSE(Client("TBW", "System").connected());
}

TEST_F(DdeServers, RepeatAnAnswerForMoreDataThanAClientExpects)
{
    DdeServersOptions options;
    // Only the text is repeated, not its terminator: ab three times is six bytes, and one zero
    // makes seven.
    options.requestRepeat = 3;
    ASSERT_TRUE(options.items.storeDefinition("LXCT|RunMacro|Name=ab"));
    ASSERT_TRUE(StartDdeServers(options));
    EXPECT_EQ(Client("LXCT", "RunMacro").request("Name"), std::string("ababab", 7));
}

TEST(ItemDefinitions, NameServiceTopicItemAndText)
{
    ItemStore items;
    // The text begins after the first equals sign, so a later one belongs to it: R1C1=a=b stores
    // a=b.
    EXPECT_TRUE(items.storeDefinition("TBW|System|R1C1=a=b"));
    EXPECT_EQ(items.find("tbw", "system", "r1c1"), std::optional<std::string>("a=b"));
    EXPECT_TRUE(items.storeDefinition("TBW|System|Empty="));
    EXPECT_EQ(items.find("TBW", "System", "Empty"), std::optional<std::string>(""));
    // Each of these lacks a part: a service, topic and item divided by two bars, then an equals
    // sign. The last one has its equals sign before its only bar.
    for (const char* malformed : {"", "TBW", "TBW|System", "TBW|System|R1C1", "TBW=System|R1C1"})
        EXPECT_FALSE(items.storeDefinition(malformed)) << malformed;
    EXPECT_EQ(items.find("TBW", "System", "R1C2"), std::nullopt);
}
}
