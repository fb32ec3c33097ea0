/*
 * Starts the macro server and drives it through a real DDE client, so a test covers the whole path
 * from DdeConnect and XTYP_EXECUTE to the file on disk. MacroClient turns the server's
 * acknowledgement into a bool, while the target file and ReceivedMacroCommands show what the
 * command did. The fixture stops the server after each test, so that the next one can start it
 * with options of its own.
 */
#include "suite/wordprocessor/macro_server.h"

#include "tests/support/temp_file.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <ddeml.h>

#include <fstream>
#include <iterator>

namespace {
// DDEML wants a callback even from a client. A synchronous execute gets its answer from
// DdeClientTransaction itself, so nothing has to be handled here.
HDDEDATA CALLBACK ClientCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    return nullptr;
}

// A synchronous client on the server's own thread, as the inspector talks to it.
class MacroClient
{
public:
    MacroClient() { DdeInitializeA(&m_instance, ClientCallback, APPCMD_CLIENTONLY, 0); }
    ~MacroClient() { DdeUninitialize(m_instance); }

    // The transaction's result is non-zero when the execute was acknowledged.
    bool execute(const char* service, const char* topic, const std::string& command)
    {
        HSZ serviceName = DdeCreateStringHandleA(m_instance, service, CP_WINANSI);
        HSZ topicName = DdeCreateStringHandleA(m_instance, topic, CP_WINANSI);
        HCONV conversation = nullptr;
        // A service or topic that nobody serves fails all three attempts, and execute then returns
        // false.
        for (int attempt = 0; attempt < 3 && conversation == nullptr; ++attempt)
            conversation = DdeConnect(m_instance, serviceName, topicName, nullptr);
        // The names are needed only for connecting, so both are freed before the early return
        // below.
        DdeFreeStringHandle(m_instance, serviceName);
        DdeFreeStringHandle(m_instance, topicName);
        if (conversation == nullptr)
            return false;
        // The size counts the terminating zero: the 15 characters of NoSuchCommand() go out as 16
        // bytes. A timeout of 5000 milliseconds, instead of TIMEOUT_ASYNC, makes the call wait for
        // the answer.
        HDDEDATA result = DdeClientTransaction(
            reinterpret_cast<LPBYTE>(const_cast<char*>(command.c_str())), static_cast<DWORD>(command.size() + 1),
            conversation, nullptr, CF_TEXT, XTYP_EXECUTE, 5000, nullptr);
        DdeDisconnect(conversation);
        return result != nullptr;
    }

private:
    DWORD m_instance = 0;
};

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MacroServer : public ::testing::Test
{
protected:
    void TearDown() override { StopMacroServer(); }
    TempFile document{".src"};
    TempFile target;
};

TEST_F(MacroServer, FileSaveWritesTheDocumentToThePathItNames)
{
    document.write({'d', 'o', 'c'});
    // The first two flags switch on LXWin7_Macros and LXWin60_Macros, the path names the document
    // that a save copies, and the flag after it makes saves fail.
    ASSERT_TRUE(StartMacroServer({true, false, document.path(), false, ""}));
    std::string command = "FileSave(\"" + target.path() + "\"; Overwrite: Yes!)";

    MacroClient client;
    EXPECT_TRUE(client.execute("LXWin7_Macros", "RT7Commands", command));
    EXPECT_EQ(Contents(target.path()), "doc");
    EXPECT_EQ(ReceivedMacroCommands(), std::vector<std::string>{command});
    EXPECT_FALSE(client.execute("LXWin60_Macros", "Commands", command)) << "the older service is not served";
    EXPECT_FALSE(client.execute("LXWin7_Macros", "Commands", command)) << "nor a topic of the other service";
}

TEST_F(MacroServer, ServesOnlyTheOlderServiceWhenAsked)
{
    document.write({'6'});
    ASSERT_TRUE(StartMacroServer({false, true, document.path(), false, ""}));
    MacroClient client;
    std::string command = "FileSave(\"" + target.path() + "\"; Overwrite: Yes!)";
    EXPECT_FALSE(client.execute("LXWin7_Macros", "RT7Commands", command));
    EXPECT_TRUE(client.execute("LXWin60_Macros", "Commands", command));
    EXPECT_EQ(Contents(target.path()), "6");
}

TEST_F(MacroServer, AFailingSaveIsNotAcknowledgedAndWritesNothing)
{
    document.write({'x'});
    ASSERT_TRUE(StartMacroServer({true, false, document.path(), true, ""}));
    MacroClient client;
    EXPECT_FALSE(client.execute("LXWin7_Macros", "RT7Commands", "FileSave(\"" + target.path() + "\"; Overwrite: Yes!)"));
    EXPECT_FALSE(client.execute("LXWin7_Macros", "RT7Commands", "NoSuchCommand()"));
    EXPECT_EQ(ReceivedMacroCommands().size(), 2u) << "refused commands are still recorded";
    // Contents gives an empty string for a file it cannot open, so this holds for an absent target
    // as well as an empty one.
    EXPECT_TRUE(Contents(target.path()).empty());
}
}

namespace {
TEST_F(MacroServer, ASilentSaveIsAcknowledgedAndWritesNothing)
{
    // The defaults already serve LXWin7_Macros, so only the silent flag has to be set.
    MacroServerOptions options;
    options.silentSaves = true;
    ASSERT_TRUE(StartMacroServer(options));
    MacroClient client;
    EXPECT_TRUE(client.execute("LXWin7_Macros", "RT7Commands", "FileSave(\"" + target.path() + "\"; Overwrite: Yes!)"));
    // Asks for the file itself, not its contents: a silent save must not even create it.
    EXPECT_EQ(GetFileAttributesA(target.path().c_str()), INVALID_FILE_ATTRIBUTES);
}
}
