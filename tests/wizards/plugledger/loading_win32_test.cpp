// The tree as the program starts: both lists loaded from the registry, and
// the keys created on a first start.
#include "tests/wizards/plugledger/ledger_fixture.h"

using Nodes = std::vector<std::string>;

TEST_F(LedgerTest, FirstStartCreatesBothKeysShowsNothingAndDisablesEveryCommand)
{
    Start();
    EXPECT_TRUE(KeyExists(kLexaroKey));
    EXPECT_TRUE(KeyExists(kVizmoraKey));
    EXPECT_EQ(Tree(), Nodes{});
    EXPECT_EQ(Commands(), "-------");
    EXPECT_EQ(m_ui.BoxTexts(), std::vector<std::string>{});

    Start();
    EXPECT_EQ(Tree(), (Nodes{"Lexaro", "Vizmora"}));
}

TEST_F(LedgerTest, EntriesLoadInNumberOrderAndValuesThatAreNoEntryStayHidden)
{
    std::string longest(254, 'p');
    StoreString(kLexaroKey, "DLL5", "c:\\five.dll");
    StoreString(kLexaroKey, "DLL1", "c:\\one.dll");
    StoreString(kLexaroKey, "DLL2", "c:\\two.dll");
    StoreString(kLexaroKey, "DLL3", "");                      // emptied by the tool
    StoreString(kLexaroKey, "DLL4", std::string(255, 'q'));   // too long for an entry
    StoreDword(kLexaroKey, "DLL6", 7);                        // not a string
    StoreString(kLexaroKey, "DLL16", longest);
    StoreString(kLexaroKey, "DLL17", "c:\\never.dll");         // past the sixteen
    StoreString(kVizmoraKey, "DLL2", "c:\\vizmora.dll");

    Start();
    EXPECT_EQ(Tree(), (Nodes{"Lexaro", "Lexaro/DLL1", "Lexaro/DLL1/c:\\one.dll", "Lexaro/DLL2",
                             "Lexaro/DLL2/c:\\two.dll", "Lexaro/DLL5", "Lexaro/DLL5/c:\\five.dll", "Lexaro/DLL16",
                             "Lexaro/DLL16/" + longest, "Vizmora", "Vizmora/DLL2", "Vizmora/DLL2/c:\\vizmora.dll"}));
    EXPECT_EQ(m_form->TreeView1.Selected(), Node("Lexaro"));
    EXPECT_EQ(Commands(), "A--a---") << "a root is selected";
}

TEST_F(LedgerTest, SelectingAnEntryOrLeafEnablesItsCommandsAndARootDisablesThem)
{
    StoreString(kLexaroKey, "DLL1", "c:\\one.dll");
    Start();
    Select("Lexaro/DLL1");
    EXPECT_EQ(Commands(), "AEDaedb");
    Select("Lexaro/DLL1/c:\\one.dll");
    EXPECT_EQ(Commands(), "AEDaedb");
    Select("Lexaro");
    EXPECT_EQ(Commands(), "A--a---");
}

// The stored entries show at start on the tree control itself: the roots
// carry their buttons, and the items the control shows expanded, in order,
// are every root, entry and path.
TEST_F(LedgerTest, StoredEntriesShowOpenedUnderRootsWithButtons)
{
    StoreString(kLexaroKey, "DLL1", "c:\\one.dll");
    StoreString(kLexaroKey, "DLL3", "c:\\three.dll");
    StoreString(kVizmoraKey, "DLL2", "c:\\vizmora.dll");
    Start();
    HWND tree = m_form->TreeView1.Handle();
    ASSERT_NE(tree, nullptr);
    LONG style = GetWindowLongA(tree, GWL_STYLE);
    EXPECT_EQ(style & (TVS_HASBUTTONS | TVS_LINESATROOT), TVS_HASBUTTONS | TVS_LINESATROOT);

    Nodes shown;
    auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    for (; item != nullptr;
         item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item))))
        shown.push_back(m_form->TreeView1.NodeText(item));
    EXPECT_EQ(shown, (Nodes{"Lexaro", "DLL1", "c:\\one.dll", "DLL3", "c:\\three.dll", "Vizmora", "DLL2",
                            "c:\\vizmora.dll"}));
    EXPECT_EQ(m_form->TreeView1.Selected(), Node("Lexaro")) << "the top of the tree is selected and in view";
    EXPECT_EQ(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0), reinterpret_cast<LRESULT>(Node("Lexaro")));
}
