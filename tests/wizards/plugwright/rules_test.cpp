// The wizard's pure rules: names, the parent menu an item is given, and the
// page Next and Back lead to.
#include "wizardkit/identifiers/identifier_rules.h"
#include "wizards/plugwright/menu_parent.h"
#include "wizards/plugwright/page_flow.h"

#include <gtest/gtest.h>

namespace plugwright {
namespace {

TEST(Rules, ProjectNamesMustBeIdentifiers)
{
    struct Row
    {
        const char* name;
        bool identifier;
    } rows[] = {{"", false}, {"1abc", false}, {"_a", true}, {"a_1", true}, {"a-b", false}, {"Z", true}};
    for (const Row& row : rows)
        EXPECT_EQ(wizards::IsIdentifier(row.name), row.identifier) << row.name;
}

TEST(Rules, KeywordsAreTheLanguagesOwnCaseSensitiveInCOnly)
{
    using wizards::SourceLanguage;
    struct Row
    {
        const char* name;
        SourceLanguage language;
        bool keyword;
    } rows[] = {
        {"for", SourceLanguage::C, true},         {"For", SourceLanguage::C, false},
        {"restrict", SourceLanguage::C, true},    {"_Bool", SourceLanguage::C, true},
        {"begin", SourceLanguage::C, false},      {"BEGIN", SourceLanguage::Pascal, true},
        {"Begin", SourceLanguage::Pascal, true},  {"beginning", SourceLanguage::Pascal, false},
        {"xor", SourceLanguage::Pascal, true},    {"int", SourceLanguage::Pascal, false},
        {"", SourceLanguage::Pascal, false},      {"", SourceLanguage::C, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(wizards::IsKeyword(row.name, row.language), row.keyword) << row.name;
}

TEST(Rules, NameEditsTakeLettersDigitsAndBackspaceOnly)
{
    for (char key : std::string("azAZ09\b"))
        EXPECT_TRUE(wizards::IsNameKey(key)) << int(key);
    for (char key : std::string("_-. \\'\"@[`{/:"))
        EXPECT_FALSE(wizards::IsNameKey(key)) << key;
    EXPECT_EQ(wizards::NameCharacters("My Proj-1_\"x\""), "MyProj1x");
}

std::vector<std::string> ParentEntries(std::vector<std::string> identifiers)
{
    std::vector<std::string> entries = FixedParentMenus();
    entries.insert(entries.end(), identifiers.begin(), identifiers.end());
    return entries;
}

TEST(Rules, ParentMenuFollowsTheApplicationAndTheList)
{
    struct Row
    {
        TargetApplication application;
        const char* text;
        bool editMode;
        const char* stored;
        const char* parent;
    } rows[] = {
        {AppLexaro, "File", false, "", "LX_FileMenu"},
        {AppLexaro, "Edit", false, "", "LX_EditMenu"},
        {AppVizmora, "File", false, "", "VZ_MenuFile"},
        {AppVizmora, "Edit", false, "", "VZ_MenuEditMenu"},
        {AppLexaro, "Tools2", false, "", "Tools2"},
        {AppVizmora, "tools2", false, "", "tools2"},
        {AppLexaro, "tools", false, "", "LX_toolsMenu"},
        {AppVizmora, "edit", false, "", "VZ_Menuedit"},
        {AppLexaro, "Hep", false, "", "LX_HepMenu"},
        {AppLexaro, "Extras", false, "", "LX_ExtrasMenu"},
        // An edited item whose parent text is untouched keeps its parent,
        // even after the application changed.
        {AppVizmora, "LX_ToolsMenu", true, "LX_ToolsMenu", "LX_ToolsMenu"},
        {AppLexaro, "LX_ToolsMenu", false, "LX_ToolsMenu", "LX_LX_ToolsMenuMenu"},
        {AppLexaro, "File", true, "LX_ToolsMenu", "LX_FileMenu"},
    };
    for (const Row& row : rows) {
        TParentChoice choice;
        choice.text = row.text;
        choice.editMode = row.editMode;
        choice.storedParent = row.stored;
        choice.entries = ParentEntries({"Tools2"});
        choice.application = row.application;
        SetMenuPrefix(row.application, choice.menuPrefix, choice.menuSuffix);
        EXPECT_EQ(MenuParent(choice), row.parent) << row.text;
    }
}

TEST(Rules, AnIdentifierNamedLikeAFixedMenuCountsAsTheFixedMenu)
{
    TParentChoice choice;
    choice.text = "file";
    choice.entries = ParentEntries({"File"});
    SetMenuPrefix(AppLexaro, choice.menuPrefix, choice.menuSuffix);
    EXPECT_EQ(MenuParent(choice), "LX_fileMenu");
}

TEST(Rules, PageFlowSkipsTheItemsPageWithoutItems)
{
    struct Row
    {
        int page;
        bool addItems;
        int next, previous;
    } rows[] = {
        {0, false, 1, 0}, {1, false, 2, 0}, {2, true, 3, 1}, {3, true, 4, 2},
        {4, true, 5, 3},  {4, false, 6, 3}, {5, true, 6, 4}, {6, true, 7, 5},
        {6, false, 7, 4}, {7, false, 8, 6},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(NextPage(row.page, row.addItems), row.next) << row.page;
        EXPECT_EQ(PreviousPage(row.page, row.addItems), row.previous) << row.page;
    }
}

}
}
