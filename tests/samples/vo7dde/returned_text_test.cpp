// The message texts of what a server returned: as much as the buffer holds,
// the data's text up to its first zero, and "..." where it was cut.
#include "samples/vo7dde/returned_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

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
        {"a zero first, more after it", "", std::string(1, '\0') + std::string(30, 'x'), ""},
        {"exactly the space left, unterminated", "ab", std::string(13, 'x'), "abxxxxxxxxxxxxx"},
        {"one byte more than the space", "ab", std::string(14, 'x'), "abxxxxxxxxxx..."},
        {"no room for the mark", "0123456789abc", "xyz", "0123456789abcxy"},
        {"nothing returned", "ab", "", "ab"},
    };
    for (const auto& c : cases) {
        // Stale bytes after the text, and the data in a block of its own
        // size: reading either beyond what it holds shows.
        char out[16];
        std::memset(out, '#', sizeof out);
        std::string before = c.before;
        before.copy(out, before.size());
        out[before.size()] = '\0';
        std::vector<BYTE> data(c.data.begin(), c.data.end());
        size_t length = AppendReturnedBytes(out, sizeof out, data.data(), data.size());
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
