// The readable command table of a command library, line by line.
#include "command_table.h"

#include <gtest/gtest.h>

namespace {

struct RejectedLine
{
    const char* line;
    const char* why;
};

TEST(CommandTable, LinesOutsideTheFormGiveNoCommand)
{
    const RejectedLine lines[] = {
        {"", "blank"},
        {"# 0x0101 SelectWord", "comment"},
        {"0x01FF -", "id listed without a command"},
        {"0x0101", "no name"},
        {"0 Zero", "id 0"},
        {"0x10000 Big", "id beyond 16 bits"},
        {"Name 84", "no id"},
        {"0x0101 Name 84:", "flags missing after the colon"},
        {"0x0101 Name 84:0x10000", "flags beyond 16 bits"},
        {"0x0101 Name :0x100", "no type"},
        {"0x0101 Name 84x", "type not a number"},
        {"0x0101 Name 73{}", "empty enumeration"},
        {"0x0101 Name 73{Left}", "enumeration name without value"},
        {"0x0101 Name 73{=1}", "enumeration value without name"},
        {"0x0101 Name 73{Left!=x}", "enumeration value not a number"},
        {"0x0101 Name 73{Left!=0", "enumeration not closed"},
    };
    for (const RejectedLine& rejected : lines)
        EXPECT_EQ(ParseCommandLine(rejected.line), nullptr) << rejected.why << ": " << rejected.line;
}

TEST(CommandTable, CommandWithRequiredParameters)
{
    std::unique_ptr<KPIDCOMMANDOBJ> command = ParseCommandLine("0x0103  TableCreate    84:0x100 84:0x100");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->id, 0x0103);
    EXPECT_EQ(command->name, L"TableCreate");
    ASSERT_EQ(command->params.size(), 2u);
    for (const KPIDPARAMOBJ& param : command->params) {
        EXPECT_EQ(param.type, 84);
        EXPECT_EQ(param.flags, 0x100);
        EXPECT_TRUE(param.enumeration.empty());
    }
}

TEST(CommandTable, ParametersKeepTheirOrderAndAnEnumerationItsEntries)
{
    std::unique_ptr<KPIDCOMMANDOBJ> command = ParseCommandLine("258 Save 86 73:0x100{No!=0,Yes!=1,Ask=-1}\r");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->id, 258);
    ASSERT_EQ(command->params.size(), 2u);
    EXPECT_EQ(command->params[0].type, 86);
    EXPECT_EQ(command->params[0].flags, 0);
    EXPECT_EQ(command->params[1].type, 73);
    EXPECT_EQ(command->params[1].flags, 0x100);
    ASSERT_EQ(command->params[1].enumeration.size(), 3u);
    EXPECT_EQ(command->params[1].enumeration[0].name, L"No!");
    EXPECT_EQ(command->params[1].enumeration[1].value, 1);
    EXPECT_EQ(command->params[1].enumeration[2].name, L"Ask");
    EXPECT_EQ(command->params[1].enumeration[2].value, -1);
}

TEST(CommandTable, LookupsTakeTheFirstMatchingLineAndSkipTheOthers)
{
    const std::string table = "# commands\n"
                              "0x0001 Broken 84:\n"
                              "0x0002 Second\n"
                              "0x0003 second 84\n"
                              "0x0004 -\n";
    EXPECT_EQ(FindCommandById(table, 1), nullptr);
    EXPECT_EQ(FindCommandByName(table, L"Broken"), nullptr);
    EXPECT_EQ(FindCommandById(table, 4), nullptr);
    std::unique_ptr<KPIDCOMMANDOBJ> byName = FindCommandByName(table, L"SECOND");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->id, 2);
    std::unique_ptr<KPIDCOMMANDOBJ> byId = FindCommandById(table, 3);
    ASSERT_NE(byId, nullptr);
    EXPECT_EQ(byId->params.size(), 1u);
}

TEST(CommandTable, NamesCompareWithoutCaseOfAsciiLettersOnly)
{
    EXPECT_TRUE(SameNameIgnoringCase(L"TableCreate", L"tABLEcREATE"));
    EXPECT_FALSE(SameNameIgnoringCase(L"TableCreate", L"TableCreat"));
    EXPECT_FALSE(SameNameIgnoringCase(L"?Cursor", L"QCursor"));
    // Only A-Z fold: '@' and '`' sit next to them.
    EXPECT_FALSE(SameNameIgnoringCase(L"@", L"`"));
}

} // namespace
