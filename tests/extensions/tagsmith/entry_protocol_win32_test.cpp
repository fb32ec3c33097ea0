// tagsmith's entry points under the extension host: it serves the word
// processor only, makes its three commands there, adds its popup when the
// host builds its menu and opens a dialog on each of its commands.
#include "tests/suitelink/binding/shared_code_test_entry.h"
#include "tests/extensions/tagsmith/tagsmith_session.h"

#include <gtest/gtest.h>

namespace {
std::string Narrow(const WCHAR* text)
{
    char narrow[KTHETA_TEXT_MAX] = "";
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

TEST(TagsmithEntry, ServesTheWordProcessorInAnyLetterCaseAndNoOtherApplication)
{
    struct Case
    {
        const char* application;
        LoadStatus status;
    };
    const Case cases[] = {
        {"Lexaro", LoadStatus::Loaded},     {"LEXARO", LoadStatus::Loaded},    {"lexaro", LoadStatus::Loaded},
        {"Vizmora", LoadStatus::Declined},  {"Tabulon", LoadStatus::Declined}, {"Lexaro7", LoadStatus::Declined},
        {"Lexar", LoadStatus::Declined},    {"Lexaro\xAD", LoadStatus::Declined}, {"Lex-aro", LoadStatus::Declined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application);
        TagsmithSession session(c.application);
        EXPECT_EQ(session.status(), c.status);
        auto command = SharedCodeTestEntry<PFN_KdTestGetDynaTheta>("KdTestGetDynaTheta");
        ASSERT_TRUE(command);
        KTHETAINFO info = {};
        EXPECT_EQ(command(session.host().applicationAtom(), 0, &info), c.status == LoadStatus::Loaded)
            << "commands are made only for the word processor";
        std::vector<int> called = {1, 2, 3, 4};
        if (c.status == LoadStatus::Declined)
            called = {1, 2};
        EXPECT_EQ(session.host().calls(), called);
    }
}

TEST(TagsmithEntry, TheThreeCommandsAndTheEntryResults)
{
    TagsmithSession session;
    ASSERT_EQ(session.status(), LoadStatus::Loaded);
    const EntryResults& results = session.host().entryResults();
    EXPECT_EQ(results.version, (DWORD(LOWORD(reinterpret_cast<DWORD_PTR>(session.host().library()))) << 16) + 1);
    EXPECT_EQ(results.compatibility, 1u);
    EXPECT_EQ(results.timeStamp, 0u);
    EXPECT_EQ(results.entry, 1);

    struct Command
    {
        const char* name;
        const char* menuText;
        const char* buttonText;
        const char* hint;
    };
    const Command expected[] = {
        {"3rd Party Code", "3rd Party Code...", "3rd Party Code", "Create or find a third party code in a document"},
        {"3rd Party Create", "3rd Party Create", "Create Code", "Create a third party code"},
        {"3rd Party Find", "3rd Party Find", "Find Code", "Find a third party code"},
    };
    const CommandIds ids = session.commandIds();
    const WORD expectedIds[] = {ids.popup, ids.create, ids.find};
    const std::vector<KTHETAINFO> commands = RegisteredCommands(session.host().applicationAtom());
    ASSERT_EQ(commands.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        const KTHETAINFO& info = commands[i];
        EXPECT_EQ(Narrow(info.wzName), expected[i].name);
        EXPECT_EQ(Narrow(info.wzMenuText), expected[i].menuText);
        EXPECT_EQ(Narrow(info.wzButtonText), expected[i].buttonText);
        EXPECT_EQ(Narrow(info.wzHint), expected[i].hint);
        EXPECT_EQ(info.wType, 6);
        EXPECT_EQ(info.hBitmap, nullptr);
        EXPECT_EQ(info.wTempId, expectedIds[i]) << "the menu carries the ids the commands were given";
    }
    auto live = SharedCodeTestEntry<PFN_KdTestLiveThetaCount>("KdTestLiveThetaCount");
    ASSERT_TRUE(live);
    EXPECT_EQ(live(), 0) << "each command object is destroyed once it is registered";
}

TEST(TagsmithEntry, ExportsItsEntryPointsAndDialogProceduresByName)
{
    TagsmithSession session;
    const char* const names[] = {"TPHVersion", "TPHCompatibility", "TPHTimeStamp", "TPHEntry", "TPHExit",
                                 "TPHHandleTokenValReturn", "TPHValidateToken", "CreateTPC_DlgProc",
                                 "FindTPC_DlgProc"};
    for (int ordinal = 1; ordinal <= 9; ++ordinal)
        EXPECT_EQ(session.host().ExportName(ordinal), names[ordinal - 1]) << "ordinal " << ordinal;
}

TEST(TagsmithEntry, ItsOwnAtomLivesFromEntryToExit)
{
    {
        TagsmithSession session;
        ATOM own = GlobalFindAtomA("LXXTAPI");
        ASSERT_NE(own, 0);
        // Every token it sends names it as the sender.
        HWND find = session.OpenFind();
        ASSERT_TRUE(find);
        ASSERT_FALSE(session.host().sentTokens().empty());
        EXPECT_EQ(session.host().sentTokens()[0].token().wSenderAtom, own);
        EXPECT_EQ(session.host().sentTokens()[0].token().wAppAtom, session.host().applicationAtom());
    }
    EXPECT_EQ(GlobalFindAtomA("LXXTAPI"), 0) << "exit deletes the atom";
}

TEST(TagsmithEntry, TheMenuLoadAddsThePopupUnderItsParent)
{
    TagsmithSession session;
    const CommandIds ids = session.commandIds();
    KMENUOBJECT menu = {};
    EXPECT_EQ(session.host().DeliverMenuLoad(&menu), 0u) << "the menu load is no command of its own";
    ASSERT_EQ(menu.dwCallCount, 4u);
    EXPECT_EQ(menu.calls[0].wOp, KMENUOP_CREATEPOPUP);
    EXPECT_EQ(menu.calls[0].wId, ids.popup);
    EXPECT_EQ(menu.calls[0].dwFlags, 16u);
    const WORD items[] = {ids.create, ids.find};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(menu.calls[1 + i].wOp, KMENUOP_ITEMAPPEND);
        EXPECT_EQ(menu.calls[1 + i].wParentId, ids.popup);
        EXPECT_EQ(menu.calls[1 + i].wId, items[i]);
        EXPECT_EQ(menu.calls[1 + i].dwFlags, 0u);
    }
    EXPECT_EQ(menu.calls[3].wParentId, 0xA612);
    EXPECT_EQ(menu.calls[3].wId, ids.popup);
    EXPECT_EQ(menu.calls[3].dwFlags, 0x410u);

    KMENUOBJECT refusing = {};
    refusing.bState = KMENU_STATE_NOITEMS;
    EXPECT_EQ(session.host().DeliverMenuLoad(&refusing), 0u);
    EXPECT_EQ(refusing.dwCallCount, 0u);

    KMENUOBJECT failing = {};
    failing.fFailPopup = TRUE;
    EXPECT_EQ(session.host().DeliverMenuLoad(&failing), 0u);
    EXPECT_EQ(failing.dwCallCount, 1u) << "no items without the popup";
}

TEST(TagsmithEntry, EveryCommandOpensADialogOfItsOwnAndNoTokenIsClaimed)
{
    TagsmithSession session;
    const CommandIds ids = session.commandIds();
    HWND first = session.OpenCreate();
    HWND second = session.OpenCreate();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second) << "a second Create Code opens a second dialog";
    EXPECT_TRUE(session.OpenFind());
    EXPECT_EQ(session.host().DeliverToken(ids.create), 1u);
    EXPECT_EQ(session.host().DeliverToken(ids.find), 1u);
    EXPECT_EQ(session.host().DeliverToken(0x4242), 0u);
    EXPECT_EQ(session.host().ValidateToken(ids.create), 0u);
    EXPECT_EQ(session.host().ValidateToken(ids.find), 0u);
    EXPECT_EQ(session.host().outstandingBlocks(), 0);
}
}
