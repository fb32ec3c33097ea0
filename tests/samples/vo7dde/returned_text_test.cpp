// The message texts of what a server returned: as much as the buffer holds,
// the data's text up to its first zero, and "..." where it was cut.
#include "samples/vo7dde/returned_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReturnedText, DataIsCutToTheBufferAndMarkedOnlyWhereTextWasLost)
{
    const struct
    {
        const char* what;
        const char* before;
        std::string data;
        const char* text;
    } cases[] = {
        {"text and its zero", "ab", std::string("xyz", 4), "abxyz"},
        {"without its zero", "ab", "xyz", "abxyz"},
        {"ends at its first zero", "ab", std::string("x\0yz", 4), "abx"},
        {"a zero within the space, more after it", "ab", std::string("cd\0", 3) + std::string(30, 'x'), "abcd"},
        {"exactly the space left, unterminated", "ab", std::string(13, 'x'), "abxxxxxxxxxxxxx"},
        {"one byte more than the space", "ab", std::string(14, 'x'), "abxxxxxxxxxx..."},
        {"no room for the mark", "0123456789abc", "xyz", "0123456789abcxy"},
        {"nothing returned", "ab", "", "ab"},
    };
    for (const auto& c : cases) {
        char out[16];
        std::string before = c.before;
        before.copy(out, before.size());
        out[before.size()] = '\0';
        size_t length =
            AppendReturnedBytes(out, sizeof out, reinterpret_cast<const BYTE*>(c.data.data()), c.data.size());
        EXPECT_EQ(std::string(out), c.text) << c.what;
        EXPECT_EQ(length, std::string(c.text).size()) << c.what;
    }
}

TEST(ReturnedText, TextIsAppendedAsFarAsItFits)
{
    char out[8] = "ab";
    EXPECT_EQ(AppendText(out, sizeof out, "cd"), 4u);
    EXPECT_STREQ(out, "abcd");
    EXPECT_EQ(AppendText(out, sizeof out, "efghij"), 7u);
    EXPECT_STREQ(out, "abcdefg");
    EXPECT_EQ(AppendText(out, sizeof out, "k"), 7u);
    EXPECT_STREQ(out, "abcdefg");
}

}
