/*
 * Hands texts straight to RecorderTextCallback, with no dialog or recorder involved, and reads
 * back the global linked list it appends to. The list outlives a test, so TearDown frees it.
 */
#include "autoscribe_fixture.h"

#include "inserters/autoscribe/recorder.h"
#include "tests/support/box_catcher.h"

#include <gtest/gtest.h>

namespace {
class RecorderCallbackTest : public testing::Test
{
protected:
    void SetUp() override { BindStringCopies(); }
    void TearDown() override { ClearList(); }

    static void ClearList()
    {
        while (pRecordHead != nullptr) {
            // The link is read before the node that holds it is deleted.
            RecordedCommand* next = pRecordHead->next;
            delete pRecordHead;
            pRecordHead = next;
        }
        // The tail would otherwise still point to a freed node when the next test records.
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

TEST_F(RecorderCallbackTest, TheCallbackKeepsCommandsInOrderAndDropsOnlyTheOverlongOne)
{
    BoxCatcher boxes;
    RecorderTextCallback(L"Lexaro.US.SelectWord()");
    // 1500 characters exceed the limit of 1023 for a recorded command. The command after it must
    // still be kept, with the character FB41 encoded by its low byte, 0x41, as 65.
    RecorderTextCallback(std::wstring(1500, L'x').c_str());
    RecorderTextCallback(L"Lexaro.US.Type(Text: \"\xFB41\")");
    EXPECT_EQ(List(), (std::vector<std::string>{"Lexaro.US.SelectWord()", "Lexaro.US.Type(Text: \"~~65~~\")"}));
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{
                                 {"OLE Code Inserter", "Error: The last action could not be recorded. The token is too "
                                                       "large. Recording will continue, but your last action will not "
                                                       "be recorded."}}));
}
}
