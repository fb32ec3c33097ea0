#include "suitelink/tokens/token_splitter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Stripped(std::string text)
{
    StripUnquotedChar(&text[0], ' ');
    return text.c_str();
}

TEST(StripUnquotedChar, KeepsTheBlanksInsideCompleteQuotePairsOnly)
{
    struct Case
    {
        const char* text;
        const char* expect;
    };
    const Case cases[] = {
        {"Font(\"Script Regular\", 28928, 0, 90, 0, 20, 130, 0)", "Font(\"Script Regular\",28928,0,90,0,20,130,0)"},
        {"TableCreate( 3 , 3 )", "TableCreate(3,3)"},
        {"  leading and trailing  ", "leadingandtrailing"},
        {"a b\"c d\"e f\"g h", "ab\"c d\"ef\"gh"},
        {"\"a b\" c \"d e\" f", "\"a b\"c\"d e\"f"},
        {"x \"lone quote a b", "x\"lonequoteab"},
        {"\"\" a", "\"\"a"},
        {"tab\tstays", "tab\tstays"},
        {"", ""},
    };
    for (const Case& row : cases)
        EXPECT_EQ(Stripped(row.text), row.expect) << row.text;
}

TEST(StripUnquotedChar, ReturnsItsArgument)
{
    char text[] = "a b";
    EXPECT_EQ(StripUnquotedChar(text, ' '), text);
}

struct SplitCase
{
    const char* text;
    const char* command;
    const char* args;
};

TEST(GetTknCommandAndArgs, CutAtTheFirstParenthesis)
{
    const SplitCase cases[] = {
        {"TableCreate(3,3)", "TableCreate", "3,3)"},
        {"SelectWord()", "SelectWord", ")"},
        {"SelectWord", "SelectWord", ""},
        {"FileOpen(\"a(b).lxd\")", "FileOpen", "\"a(b).lxd\")"},
        {"(3)", "", "3)"},
    };
    for (const SplitCase& row : cases) {
        char command[128] = "x";
        char args[512] = "x";
        EXPECT_TRUE(GetTknCommand(row.text, command, sizeof command)) << row.text;
        EXPECT_TRUE(GetTknArgs(row.text, args, sizeof args)) << row.text;
        EXPECT_STREQ(command, row.command) << row.text;
        EXPECT_STREQ(args, row.args) << row.text;
    }
}

TEST(GetTknCommandAndArgs, SayWhenAPartDoesNotFitAndKeepTheBufferTerminated)
{
    char command[6] = "";
    char args[4] = "";
    EXPECT_TRUE(GetTknCommand("Abcde(1)", command, sizeof command));
    EXPECT_STREQ(command, "Abcde");
    EXPECT_FALSE(GetTknCommand("Abcdef(1)", command, sizeof command));
    EXPECT_STREQ(command, "Abcde");
    EXPECT_TRUE(GetTknArgs("A(1,2", args, sizeof args));
    EXPECT_STREQ(args, "1,2");
    EXPECT_FALSE(GetTknArgs("A(1,2)", args, sizeof args));
    EXPECT_STREQ(args, "1,2");
}

}
