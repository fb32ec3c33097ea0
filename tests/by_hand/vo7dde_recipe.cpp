// VO7DDE by hand: one conversation with the spreadsheet's DDE service
// stand-in, in the client's default mode.
#include "recipe.h"

#include "samples/vo7dde/resource.h"
#include "tests/journey/day_steps.h"
#include "tests/journey/steps.h"
#include "tests/journey/unix_command.h"

#include "tests/support/file_text.h"

#include <memory>

namespace by_hand {

using namespace journey;

namespace {
const char kVo7dde[] = "Vantrell Office 7 DDE Sample Application";

// The stand-in services and the client, with one conversation open.
struct Conversation
{
    std::string log;
    std::unique_ptr<Program> servers;
    std::unique_ptr<Program> client;
    HWND window = nullptr;

    // The services must be up before the client is told to connect, so each start waits for its
    // window. The log path is handed to the services here and read again by requireLogged.
    void open(const Places& places)
    {
        log = WindowsPath(places.work) + "\\dde.log";
        servers = std::make_unique<Program>(places.bin + "ddeservers_standin.exe", "--log \"" + log + "\"");
        Require(servers->waitForWindow("DDE servers stand-in", true) != nullptr, "the DDE servers stand-in did not start");
        client = std::make_unique<Program>(places.bin + "VO7DDE.exe", "");
        window = client->waitForWindow(kVo7dde, true);
        Require(window != nullptr, std::string("VO7DDE showed no \"") + kVo7dde + "\"");
        PostMessageA(window, WM_COMMAND, IDM_CONNECT_TABULON, 0);
        HWND list = GetDlgItem(window, IDC_CONVERSATION_LIST);
        // Exactly one entry is expected, the conversation just made; the client starts without
        // any.
        Require(WaitUntil([&] { return ListLines(list).size() == 1; }, 5000), "DDE > Connect > Tabulon made no conversation");
        Tell("conversation: " + ListLines(list)[0]);
    }

    // Picks the transaction, fills its dialog and confirms it; the box that
    // reports the transaction.
    Box transact(int command, const char* caption, const std::vector<std::pair<int, std::string>>& texts)
    {
        // Posted, so that this thread stays free to fill the dialog and answer the box while the
        // client is still handling the command.
        PostMessageA(window, WM_COMMAND, command, 0);
        HWND dialog = WaitForProcessWindow(client->id(), caption);
        Require(dialog != nullptr, std::string("no \"") + caption + "\"");
        for (const auto& text : texts)
            Type(GetDlgItem(dialog, text.first), text.second);
        PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        // Each poll replaces box, so it ends up holding the text that ended the wait.
        Box box;
        // A system-modal box shows before its texts are set.
        Require(WaitUntil([&] { return !(box = WaitForBox(client->id(), 1000)).text.empty(); }, kStepWait),
                std::string(caption) + " reported nothing");
        // Line breaks are replaced in a copy for the one-line report; the box returned to the
        // caller keeps its original text for the checks.
        std::string said = box.text;
        for (char& c : said)
            c = c == '\n' || c == '\r' ? ' ' : c;
        Tell(box.caption + ": " + said);
        // The box is answered before it is returned, so callers can use its texts but should not
        // rely on its window.
        Answer(box, IDOK);
        return box;
    }

    void requireLogged(const std::string& line)
    {
        // The services write the log from their own process, so the file is read again until the
        // line turns up.
        Require(WaitUntil([&] { return ReadWholeFile(log).find(line) != std::string::npos; }, 5000),
                "the services logged no \"" + line + "\": " + ReadWholeFile(log));
    }
};
}

int RunVo7dde(const Places& places)
{
    // All steps share this one conversation and depend on their order: Request expects the value
    // that Poke stored in R2C2.
    Conversation conversation;
    return RunRecipe({
        {"VO7DDE connects to the spreadsheet's service", [&] { conversation.open(places); }},
        {"Execute sends a command", [&] {
             Box box = conversation.transact(IDM_EXECUTE, "DDE Execute Transaction", {{IDC_DATA, "[AppMaximize()]"}});
             Require(box.text.find("Returned Successfully") != std::string::npos, "the execute failed: " + box.text);
             // The logged number counts the terminator too: "[AppMaximize()]" has 15 characters
             // and is logged as 16, and "abc" in the poke below as 4.
             conversation.requireLogged("execute TBW|System 16: [AppMaximize()]");
         }},
        {"Poke stores an item in the same conversation", [&] {
             Box box = conversation.transact(IDM_POKE, "DDE Poke Transaction", {{IDC_ITEM, "R2C2"}, {IDC_DATA, "abc"}});
             // A poke passes when its report lacks "Failed", whereas the execute above has to
             // report success in words. The log line then shows that the value arrived.
             Require(box.text.find("Failed") == std::string::npos, "the poke failed: " + box.text);
             conversation.requireLogged("poke TBW|System|R2C2 4: abc");
         }},
        {"Request returns the poked item", [&] {
             Box box = conversation.transact(IDM_REQUEST, "DDE Request Transaction", {{IDC_ITEM, "R2C2"}});
             // Both parts are needed: the first shows that the request was answered, the second
             // that the answer is the poked value.
             Require(box.text.find("Returned:") != std::string::npos && box.text.find("abc") != std::string::npos,
                     "the request returned: " + box.text);
         }},
        {"VO7DDE and the services end", [&] {
             // The client ends first, then every top-level window that the services list is closed
             // so that their process can end.
             PostMessageA(conversation.window, WM_COMMAND, IDM_EXIT, 0);
             Require(conversation.client->waitForExit(10000), "VO7DDE did not end with Exit");
             for (HWND window : conversation.servers->topLevelWindows(true))
                 PostMessageA(window, WM_CLOSE, 0, 0);
             Require(conversation.servers->waitForExit(10000), "the DDE servers stand-in did not end when closed");
         }},
    });
}

}
