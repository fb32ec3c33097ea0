/*
 * Feeds command texts to ParseMacroCommand and checks the name and arguments it returns, or that
 * it returns nothing. A semicolon splits arguments only outside quotes, and an option such as
 * Overwrite: Yes! comes back as an ordinary argument.
 */
#include "suite/wordprocessor/macro_command.h"

#include <gtest/gtest.h>

namespace {
TEST(MacroCommand, SplitsNameArgumentsAndOptions)
{
    std::optional<MacroCommand> command = ParseMacroCommand("FileSave(\"C:\\temp\\pagiro.lxd\"; Overwrite: Yes!)");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->name, "FileSave");
    EXPECT_EQ(command->arguments, (std::vector<std::string>{"C:\\temp\\pagiro.lxd", "Overwrite: Yes!"}));

    command = ParseMacroCommand("FileSave(\"a;b (c)\")");
    ASSERT_TRUE(command);
    EXPECT_EQ(command->arguments, (std::vector<std::string>{"a;b (c)"})) << "separators inside quotes stay";

    command = ParseMacroCommand("EnvCurrentFileName()");
    ASSERT_TRUE(command);
    EXPECT_TRUE(command->arguments.empty());
}

TEST(MacroCommand, RefusesTextThatIsNoCommand)
{
    // In turn: no text, no parentheses, an unclosed quote, no name, no closing parenthesis.
    for (const char* text : {"", "FileSave", "FileSave(\"open", "(\"x\")", "FileSave(\"x\""})
        EXPECT_FALSE(ParseMacroCommand(text)) << text;
}
}
