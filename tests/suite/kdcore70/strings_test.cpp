#include "shared_core.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
class Strings : public ::testing::Test
{
protected:
    SharedCore core;
    PFN_K6azTowz toWide = KD_BIND(core, K6azTowz);
    PFN_K6wzToaz toNarrow = KD_BIND(core, K6wzToaz);
    PFN_kwstrlen wideLength = KD_BIND(core, kwstrlen);
};

TEST_F(Strings, EightBitTextSurvivesTheRoundTripWithEachByteZeroExtended)
{
    const char* const texts[] = {"", "TableCreate", "caf\xE9 \xFF\x80", "\x01 low control"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        WCHAR wide[64];
        toWide(text, wide);
        ASSERT_EQ(wideLength(wide), int(std::strlen(text)));
        for (size_t i = 0; i <= std::strlen(text); ++i)
            EXPECT_EQ(wide[i], WCHAR(static_cast<unsigned char>(text[i]))) << "at " << i;
        char back[64];
        toNarrow(wide, back);
        EXPECT_STREQ(back, text);
    }
}

TEST_F(Strings, CharactersAboveOneByteBecomeQuestionMarksKeepingTheLength)
{
    char narrow[16];
    toNarrow(L"a\x263A\x0100z", narrow);
    EXPECT_STREQ(narrow, "a??z");
}

TEST_F(Strings, CopiesWriteNothingPastTheTerminator)
{
    WCHAR wide[6];
    std::fill(std::begin(wide), std::end(wide), WCHAR(0x5A5A));
    toWide("ab", wide);
    EXPECT_EQ(wide[2], 0);
    EXPECT_EQ(wide[3], 0x5A5A);

    char narrow[6];
    std::memset(narrow, 'x', sizeof narrow);
    toNarrow(L"ab", narrow);
    EXPECT_EQ(narrow[2], '\0');
    EXPECT_EQ(narrow[3], 'x');
}

TEST_F(Strings, NullSourcesGiveEmptyTextsAndNullDestinationsAreIgnored)
{
    WCHAR wide[4] = {L'x', L'x'};
    toWide(nullptr, wide);
    EXPECT_EQ(wide[0], 0);
    char narrow[4] = "xx";
    toNarrow(nullptr, narrow);
    EXPECT_EQ(narrow[0], '\0');
    toWide("ab", nullptr);
    toNarrow(L"ab", nullptr);
    EXPECT_EQ(wideLength(nullptr), 0);
}
}
