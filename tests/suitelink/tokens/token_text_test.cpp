// The texts shown for a token's result and for its returned value.
#include "suitelink/tokens/token_text.h"

#include "tests/suitelink/tokens/retval_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(ResultText, TheLowByteReadAsSignedNamesTheResult)
{
    const struct
    {
        LRESULT result;
        const char* text;
    } cases[] = {
        {0, "Success"},
        {0x9D, "Command Unknown"},
        {0x7F00FF9D, "Command Unknown"},
        {-99, "Command Unknown"},
        {0x9E, "Command not found"},
        {0x9F, "Command Resulted in Cancel"},
        {0xA0, "Command caused Error"},
        {0xA1, "Invalid Parameter"},
        {0xA2, "Invalid at this time"},
        {0xA3, "Command not handled"},
        {0xA4, "Delay"},
        {0x1200, "Success"},
        {0x01, "Undefined Error"},
        {0x9C, "Undefined Error"},
        {0xA5, "Undefined Error"},
        {0xFF, "Undefined Error"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(TknResultText(c.result), c.text) << std::hex << c.result;
}

TEST(RetValText, EachCodeShowsAsTheSendTokenDialogShowsIt)
{
    const struct
    {
        const char* name;
        RetValBuffer retVal;
        const char* shown;
    } cases[] = {
        {"nothing returned", RetValBuffer(0), " "},
        {"false", RetValBuffer(129).value(0), "FALSE"},
        {"true", RetValBuffer(129).value(1), "TRUE"},
        {"any non-zero Boolean", RetValBuffer(129).value(0x100), "TRUE"},
        {"negative integer", RetValBuffer(133).value(static_cast<DWORD>(-5)), "-5"},
        {"integer 140", RetValBuffer(140).value(0x7FFFFFFF), "2147483647"},
        {"empty", RetValBuffer(135).value(7), ""},
        {"16-bit text", RetValBuffer(137).wide(Wide("xyz"), 3), "xyz"},
        {"8-bit text", RetValBuffer(138).text("abc", 3), "abc"},
        {"OEM text in the ASCII range", RetValBuffer(139).text("abcd", 3), "abc"},
        {"length shorter than the text", RetValBuffer(138).text("abcdef", 2), "ab"},
        {"unknown code", RetValBuffer(999).value(5), ""},
        {"floating 130", RetValBuffer(130).number(0.1), "0.1"},
        {"floating 131", RetValBuffer(131).number(1.0 / 3), "0.333333333333333"},
        {"floating 132", RetValBuffer(132).number(-2.5), "-2.5"},
        {"floating 134", RetValBuffer(134).number(1e20), "1e+20"},
        {"floating 136", RetValBuffer(136).number(1234567), "1234567"},
    };
    for (auto c : cases)
        EXPECT_EQ(Shown(c.retVal), c.shown) << c.name;
}

TEST(RetValText, NoValueShowsOneBlank)
{
    char text[8] = "old";
    FormatRetVal(nullptr, text, sizeof text, LowBytes);
    EXPECT_STREQ(text, " ");
}

TEST(RetValText, ALongValueIsCutToTheField)
{
    RetValBuffer retVal(138);
    retVal.text("abcdefgh", 8);
    EXPECT_EQ(Shown(retVal, 4), "abc");
    RetValBuffer wide(137);
    wide.wide(Wide("abcdefgh"), 8);
    EXPECT_EQ(Shown(wide, 4), "abc");
}
}
