#include "autoscribe_fixture.h"

#include "inserters/autoscribe/recorder.h"
#include "tests/support/box_catcher.h"

#include <gtest/gtest.h>

namespace {
class RecordedTextTest : public testing::Test
{
protected:
    void SetUp() override { BindStringCopies(); }
    void TearDown() override { ClearList(); }

    static void ClearList()
    {
        while (pRecordHead != nullptr) {
            RecordedCommand* next = pRecordHead->next;
            delete pRecordHead;
            pRecordHead = next;
        }
        pRecordTail = nullptr;
    }
    static std::vector<std::string> List()
    {
        std::vector<std::string> texts;
        for (RecordedCommand* node = pRecordHead; node != nullptr; node = node->next)
            texts.push_back(node->text);
        return texts;
    }
};

TEST_F(RecordedTextTest, SpecialCharactersBecomeNumberedMarks)
{
    const struct
    {
        std::wstring text;
        std::string encoded;
    } kCases[] = {
        {L"a\xFB41" L"b", "a~~65~~b"},
        {L"x\xFC05y", "x~~261~~y"},
        {L"x\xFD05y", "x~~1029~~y"},
        {L"\xFB41\xFB42", "~~65~~~~66~~"},
        {L"Type(\"\xFB7B\")", "Type(\"~~123~~\")"},
        // The last character and characters with a zero low byte are marked too.
        {L"ab\xFB41", "ab~~65~~"},
        {L"\xFD05", "~~1029~~"},
        {L"a\xFB00" L"b\xFC00", "a~~0~~b~~256~~"},
        {L"plain", "plain"},
        {L"", ""},
    };
    for (const auto& row : kCases) {
        std::string encoded = "unchanged";
        EXPECT_TRUE(EncodeRecordedText(row.text.c_str(), &encoded)) << row.encoded;
        EXPECT_EQ(encoded, row.encoded);
    }
}

TEST_F(RecordedTextTest, ACommandLongerThan1023CharactersIsRefused)
{
    std::string encoded;
    EXPECT_TRUE(EncodeRecordedText(std::wstring(1023, L'x').c_str(), &encoded));
    EXPECT_EQ(encoded.size(), 1023u);
    EXPECT_FALSE(EncodeRecordedText(std::wstring(1024, L'x').c_str(), &encoded));
    // Marks count: 1017 + "~~65~~" fits, 1018 + it does not.
    EXPECT_TRUE(EncodeRecordedText((std::wstring(1017, L'x') + L"\xFB41").c_str(), &encoded));
    EXPECT_EQ(encoded.size(), 1023u);
    EXPECT_FALSE(EncodeRecordedText((std::wstring(1018, L'x') + L"\xFB41").c_str(), &encoded));
    // 300 marks: each adds at least four characters.
    std::wstring many;
    for (int i = 0; i < 300; i++)
        many += L"\xFB41";
    EXPECT_FALSE(EncodeRecordedText(many.c_str(), &encoded));
}

TEST_F(RecordedTextTest, TheCallbackKeepsCommandsInOrderAndDropsOnlyTheOverlongOne)
{
    BoxCatcher boxes;
    RecorderTextCallback(L"Lexaro.US.SelectWord()");
    RecorderTextCallback(std::wstring(1500, L'x').c_str());
    RecorderTextCallback(L"Lexaro.US.Type(Text: \"\xFB41\")");
    EXPECT_EQ(List(), (std::vector<std::string>{"Lexaro.US.SelectWord()", "Lexaro.US.Type(Text: \"~~65~~\")"}));
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{
                                 {"OLE Code Inserter", "Error: The last action could not be recorded. The token is too "
                                                       "large. Recording will continue, but your last action will not "
                                                       "be recorded."}}));
}
}
