// Adds, edits, browses and deletes, as they reach the registry.
#include "tests/wizards/plugledger/ledger_fixture.h"

#include "wizards/plugledger/registry_values.h"

using Nodes = std::vector<std::string>;

namespace {

// Ends a real label edit of the tree with the text typed.
void TypeLabel(plugledger::TfrmZuzOzu& form, const std::string& text)
{
    HWND editor = form.TreeView1.LabelEditor();
    ASSERT_NE(editor, nullptr) << "no label edit under way";
    SetWindowTextA(editor, text.c_str());
    form.TreeView1.EndEdit(false);
}

std::string StoredText(const char* key, const char* name)
{
    StoredValue stored = ReadStored(key, name);
    EXPECT_TRUE(stored.exists) << name;
    EXPECT_EQ(stored.type, static_cast<DWORD>(REG_SZ)) << name;
    EXPECT_FALSE(stored.bytes.empty()) << name;
    EXPECT_EQ(stored.bytes.back(), '\0') << name << ": stored with its terminating zero";
    return stored.bytes.substr(0, stored.bytes.size() - 1);
}

}

struct NumberingCase
{
    const char* what;
    std::vector<int> stored;
    std::vector<int> emptied;
    std::vector<int> hiddenLong;
    int deletedFirst;
    const char* proposed;
};

TEST_F(LedgerTest, AddProposesTheNextFreeNumberWithoutEverTakingAStoredOne)
{
    const NumberingCase cases[] = {
        {"count plus one", {1, 2, 5}, {}, {}, 0, "DLL4"},
        {"a gap below the count", {2, 3}, {}, {}, 0, "DLL1"},
        {"an entry the user emptied is free again", {1, 3}, {2}, {}, 0, "DLL2"},
        {"count plus one hidden as too long", {1, 2, 3}, {}, {4}, 0, "DLL5"},
        {"after a deletion in this run", {1, 2}, {}, {}, 1, "DLL1"},
        {"only the last number left", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {}, {}, 0, "DLL16"},
    };
    for (const NumberingCase& c : cases) {
        m_scratch.Clear();
        for (int n : c.stored)
            StoreString(kLexaroKey, "DLL" + std::to_string(n), "c:\\x" + std::to_string(n) + ".dll");
        for (int n : c.emptied)
            StoreString(kLexaroKey, "DLL" + std::to_string(n), "");
        for (int n : c.hiddenLong)
            StoreString(kLexaroKey, "DLL" + std::to_string(n), std::string(300, 'h'));
        Start();
        if (c.deletedFirst != 0) {
            Select("Lexaro/DLL" + std::to_string(c.deletedFirst));
            m_form->BtnDeleteClick();
        }
        StoredValue before = ReadStored(kLexaroKey, c.proposed);
        Select("Lexaro");
        m_form->BtnAdd.Click();
        forms::TTreeNode leaf = m_form->TreeView1.Selected();
        EXPECT_EQ(m_form->TreeView1.NodeText(leaf), "New DLL Entry") << c.what;
        EXPECT_EQ(m_form->TreeView1.NodeText(m_form->TreeView1.Parent(leaf)), c.proposed) << c.what;
        StoredValue after = ReadStored(kLexaroKey, c.proposed);
        EXPECT_TRUE(after.exists == before.exists && after.bytes == before.bytes)
            << c.what << ": nothing is written on Add";
    }
}

TEST_F(LedgerTest, AddWithAllSixteenTakenSaysSoAndAddsNothing)
{
    for (int n = 1; n <= 16; ++n)
        StoreString(kVizmoraKey, "DLL" + std::to_string(n), "c:\\v.dll");
    Start();
    Select("Vizmora/DLL3/c:\\v.dll");
    Nodes before = Tree();
    m_form->mnuAdd.Click();
    EXPECT_EQ(Tree(), before);
    EXPECT_EQ(m_ui.BoxTexts(), std::vector<std::string>{"All 16 entries (DLL1 to DLL16) are in use"});
}

TEST_F(LedgerTest, EditingTheNewLeafStoresThePathAndAnEmptiedOneIsGoneNextStart)
{
    Start();
    Start();  // both roots exist from the second start on
    Select("Vizmora");
    m_form->BtnAdd.Click();
    Select("Vizmora/DLL1");
    m_form->BtnEdit.Click();
    std::string path = "c:\\" + std::string(200, 'd') + ".dll";
    TypeLabel(*m_form, path);
    EXPECT_EQ(StoredText(kVizmoraKey, "DLL1"), path);
    EXPECT_TRUE(m_form->TreeView1.ReadOnly());

    Start();
    EXPECT_EQ(Tree(), (Nodes{"Lexaro", "Vizmora", "Vizmora/DLL1", "Vizmora/DLL1/" + path}));

    Select("Vizmora/DLL1/" + path);
    m_form->TreeView1DblClick();
    TypeLabel(*m_form, "");
    EXPECT_EQ(StoredText(kVizmoraKey, "DLL1"), "");
    Start();
    EXPECT_EQ(Tree(), (Nodes{"Lexaro", "Vizmora"}));
}

TEST_F(LedgerTest, OnlyALeafOpensTheLabelEditorAndItTakesNoMoreThanAnEntryHolds)
{
    StoreString(kLexaroKey, "DLL1", "c:\\one.dll");
    Start();
    for (const char* path : {"Lexaro", "Lexaro/DLL1"}) {
        Select(path);
        m_form->TreeView1DblClick();
        EXPECT_EQ(m_form->TreeView1.LabelEditor(), nullptr) << path;
        EXPECT_TRUE(m_form->TreeView1.ReadOnly()) << path;
    }
    Select("Lexaro/DLL1");
    m_form->BtnEdit.Click();
    HWND editor = m_form->TreeView1.LabelEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(SendMessageA(editor, EM_GETLIMITTEXT, 0, 0), plugledger::kMaxEntryLength);
    m_form->TreeView1.EndEdit(true);
    EXPECT_EQ(StoredText(kLexaroKey, "DLL1"), "c:\\one.dll") << "a cancelled edit stores nothing";
}

TEST_F(LedgerTest, DeleteRemovesTheValueAndLeavesTheRootSelected)
{
    StoreString(kLexaroKey, "DLL1", "c:\\one.dll");
    StoreString(kLexaroKey, "DLL2", "c:\\two.dll");
    Start();
    Select("Lexaro/DLL2/c:\\two.dll");
    m_form->BtnDelete.Click();
    EXPECT_FALSE(ReadStored(kLexaroKey, "DLL2").exists);
    EXPECT_EQ(Tree(), (Nodes{"Lexaro", "Lexaro/DLL1", "Lexaro/DLL1/c:\\one.dll"}));
    Select("Lexaro/DLL1");
    m_form->mnuDelete.Click();
    EXPECT_FALSE(ReadStored(kLexaroKey, "DLL1").exists);
    EXPECT_EQ(m_form->TreeView1.Selected(), Node("Lexaro"));
    EXPECT_EQ(Commands(), "A--a---");
}

TEST_F(LedgerTest, BrowseStoresTheChosenPathOnAnEntryOrALeaf)
{
    StoreString(kLexaroKey, "DLL1", "c:\\one.dll");
    Start();
    Select("Lexaro/DLL1");
    m_ui.OpenAnswer(std::string("c:\\chosen.dll"));
    m_form->mnuBrowse.Click();
    EXPECT_EQ(StoredText(kLexaroKey, "DLL1"), "c:\\chosen.dll");
    ASSERT_EQ(m_ui.OpenDialogs().size(), 1u);
    EXPECT_EQ(m_ui.OpenDialogs()[0]->Title, "Select a Third Party DLL");

    Select("Lexaro/DLL1/c:\\chosen.dll");
    m_ui.OpenAnswer(std::string("c:\\again.dll"));
    m_form->mnuBrowse.Click();
    EXPECT_EQ(StoredText(kLexaroKey, "DLL1"), "c:\\again.dll");
    EXPECT_EQ(Tree(), (Nodes{"Lexaro", "Lexaro/DLL1", "Lexaro/DLL1/c:\\again.dll"}));
    EXPECT_TRUE(m_form->TreeView1.ReadOnly());

    // The longest path an entry holds: 254 characters.
    std::string longest = "c:\\" + std::string(247, 'p') + ".dll";
    Select("Lexaro/DLL1");
    m_ui.OpenAnswer(longest);
    m_form->mnuBrowse.Click();
    EXPECT_EQ(StoredText(kLexaroKey, "DLL1"), longest);
    EXPECT_TRUE(m_ui.BoxTexts().empty());
}

TEST_F(LedgerTest, BrowseCancelledOrTooLongStoresNothing)
{
    StoreString(kLexaroKey, "DLL1", "c:\\one.dll");
    Start();
    Select("Lexaro/DLL1");
    m_ui.OpenAnswer(std::nullopt);
    m_form->mnuBrowse.Click();
    m_ui.OpenAnswer("c:\\" + std::string(260, 'l') + ".dll");
    m_form->mnuBrowse.Click();
    // One character more than an entry holds: 255.
    m_ui.OpenAnswer("c:\\" + std::string(248, 'l') + ".dll");
    m_form->mnuBrowse.Click();
    EXPECT_EQ(StoredText(kLexaroKey, "DLL1"), "c:\\one.dll");
    EXPECT_EQ(Tree(), (Nodes{"Lexaro", "Lexaro/DLL1", "Lexaro/DLL1/c:\\one.dll"}));
    const std::string tooLong = "The path is longer than 254 characters and cannot be stored";
    EXPECT_EQ(m_ui.BoxTexts(), (std::vector<std::string>{tooLong, tooLong}));
}

TEST_F(LedgerTest, AKeyThatCannotBeCreatedIsReportedAsAFailure)
{
    HKEY closed = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software", 0, nullptr, 0, KEY_READ, nullptr, &closed, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(closed);
    EXPECT_NE(plugledger::SetStringValue(closed, "Third Party", "DLL1", "c:\\x.dll"), ERROR_SUCCESS);
    EXPECT_EQ(m_ui.BoxTexts(), std::vector<std::string>{"Couldn't create the key: Third Party"});
}
