#include "string_copies.h"

#include "inserters/autoscribe/recorded_text.h"

#include <gtest/gtest.h>

namespace {
bool Encode(const std::basic_string<WCHAR>& text, std::string* encoded)
{
    return EncodeRecordedText(text.c_str(), NarrowCopy, encoded);
}

TEST(RecordedTextTest, SpecialCharactersBecomeNumberedMarks)
{
    const struct
    {
        std::u16string text;
        std::string encoded;
    } kCases[] = {
        {u"a\xFB41" u"b", "a~~65~~b"},
        {u"x\xFC05y", "x~~261~~y"},
        {u"x\xFD05y", "x~~1029~~y"},
        {u"\xFB41\xFB42", "~~65~~~~66~~"},
        {u"Type(\"\xFB7B\")", "Type(\"~~123~~\")"},
        // The last character and characters with a zero low byte are marked too.
        {u"ab\xFB41", "ab~~65~~"},
        {u"\xFD05", "~~1029~~"},
        {u"a\xFB00" u"b\xFC00", "a~~0~~b~~256~~"},
        // Neighbours of the three marked pages are copied as they are.
        {u"\xFA41\xFE41", "??"},
        {u"plain", "plain"},
        {u"", ""},
    };
    for (const auto& row : kCases) {
        std::string encoded = "unchanged";
        EXPECT_TRUE(Encode(Wide(row.text), &encoded)) << row.encoded;
        EXPECT_EQ(encoded, row.encoded);
    }
}

TEST(RecordedTextTest, ACommandLongerThan1023CharactersIsRefused)
{
    std::string encoded;
    EXPECT_TRUE(Encode(std::basic_string<WCHAR>(1023, 'x'), &encoded));
    EXPECT_EQ(encoded.size(), 1023u);
    EXPECT_FALSE(Encode(std::basic_string<WCHAR>(1024, 'x'), &encoded));
    // Marks count: 1017 + "~~65~~" fits, 1018 + it does not.
    EXPECT_TRUE(Encode(std::basic_string<WCHAR>(1017, 'x') + Wide(u"\xFB41"), &encoded));
    EXPECT_EQ(encoded.size(), 1023u);
    EXPECT_FALSE(Encode(std::basic_string<WCHAR>(1018, 'x') + Wide(u"\xFB41"), &encoded));
    // 300 marks: each adds at least four characters.
    std::basic_string<WCHAR> many;
    for (int i = 0; i < 300; i++)
        many += Wide(u"\xFB41");
    EXPECT_FALSE(Encode(many, &encoded));
}
}
