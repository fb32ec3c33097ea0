/*
 * Checks the name looked up for a group and subfunction, then that a walk lists a function under
 * that name. The table test calls VariableFunctionName directly, while the walk test builds real
 * functions and reads back lines, offsets and the effect of the group mask.
 */
#include "inspector/docformat/function_names.h"

#include "walk_fixture.h"

#include <string>

namespace {
using FunctionNames = WalkTest;

struct NameCase
{
    BYTE group;
    BYTE subfunction;
    const char* name;
};

// Pairs on both sides of a boundary fix where a group's rule takes over: 0xD0 has its own fallback
// name up to 0x7F but the general one at 0x80, and 0xE0 names 0x10 and 0x17 alike but falls back
// at 0x18. Names must match exactly, including trailing spaces.
TEST_F(FunctionNames, OwnNamesThenTheGroupRules)
{
    const NameCase cases[] = {
        {0xD0, 0x00, "Beginning of File"},
        {0xD0, 0x22, "Inv/Del Hard EOL/EOC/EOP"},
        {0xD0, 0x23, "New or undocumented EOL function"},
        {0xD0, 0x7F, "New or undocumented EOL function"},
        {0xD0, 0x80, "New Undocumented Function"},
        {0xD1, 0x00, "Top Margin Set"},
        {0xD1, 0x1C, "New Undocumented Function"},
        {0xD4, 0x1B, "Font Size Change"},
        {0xD4, 0x46, "Hidden Text function"},
        {0xD5, 0x07, "Secondary Page Croos-Reference Off"},
        {0xDE, 0x1F, "FEP On (Asia)"},
        {0xDE, 0x20, "New Undocumented Function"},
        {0xDE, 0x2F, "New Undocumented Function"},
        {0xDE, 0x30, "Merge Assign On"},
        {0xDE, 0x31, "Merge Assign Off "},
        {0xDE, 0x95, "Merge PostNet Off"},
        {0xDE, 0x96, "New Undocumented Function"},
        {0xDF, 0x04, "Equation Box"},
        {0xE0, 0x00, "BackTab"},
        {0xE0, 0x10, "Left Tab"},
        {0xE0, 0x17, "Left Tab"},
        {0xE0, 0x18, "Tab Group"},
        {0xE0, 0x3F, "Left/Right Indent"},
        {0xE0, 0xD3, "Decimal tab"},
        {0xE0, 0xD8, "Tab Group"},
        {0xE0, 0xFF, "Tab Group"},
        {0xE1, 0x0B, "Third Party Function"},
        {0xE1, 0x1F, "Hide Off for Conversions"},
        {0xE2, 0x0C, "Fmtr: IME Composition"},
        {0xE2, 0x0D, "Formatter Group"},
        {0xE2, 0xFF, "Formatter Group"},
        {0xE5, 0x00, "New Undocumented Function"},
        {0xEF, 0x00, "New Undocumented Function"},
    };
    // Wrapping the result in std::string compares characters rather than pointers.
    for (const NameCase& c : cases)
        EXPECT_EQ(std::string(VariableFunctionName(c.group, c.subfunction)), c.name)
            << std::hex << unsigned(c.group) << " " << unsigned(c.subfunction);
}

TEST_F(FunctionNames, AFunctionIsListedByItsNameAndFilteredByItsGroup)
{
    Bytes fontSize = Function(0xD4, 0x1B, {0x00, 0x00, 0x00});
    Bytes thirdParty = Function(0xE1, 0x0B, {0x00, 0x00, 0x00});
    OpenArea(fontSize + thirdParty);
    DWORD second = AREA_START + static_cast<DWORD>(fontSize.size());

    Listing all = List();
    EXPECT_EQ(all.lines, (std::vector<std::string>{"Font Size Change", "Third Party Function"}));
    EXPECT_EQ(all.itemData, (std::vector<DWORD>{AREA_START, second}));

    // Group 0xE1 has bit 0xE1 - 0xD0 = 17, while 0xD4 would need bit 4, so only the second
    // function remains.
    Listing groupE1 = List(1u << (0xE1 - 0xD0), FILTER_ALL.mask2);
    EXPECT_EQ(groupE1.lines, std::vector<std::string>{"Third Party Function"});
    EXPECT_EQ(groupE1.itemData, std::vector<DWORD>{second});
    EXPECT_TRUE(List(0, FILTER_ALL.mask2).lines.empty());
}
}
