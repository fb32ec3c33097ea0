/*
 * Checks how bytes become hex dump lines and where those lines go. Counting makes runs of
 * consecutive byte values, so an expected line can be worked out by hand. HexLines sends the bytes
 * to a captured list, while other tests call DumpHexLines directly to vary the count or to pass a
 * tree. The last test calls AppendAsciiColumn alone, which adds to a string the caller has already
 * begun.
 */
#include "inspector/docformat/hex_dump.h"

#include "hex_lines.h"
#include "inspector/docformat/dump_sinks.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "tests/inspector/fixtures/tree_capture.h"

#include <string>
#include <vector>

namespace {
using HexDump = DecoderTest;

std::vector<BYTE> Counting(size_t count, BYTE first = 0x41)
{
    std::vector<BYTE> bytes;
    for (size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<BYTE>(first + i));
    return bytes;
}

TEST_F(HexDump, SixteenBytesMakeOneFullLineWithTheAsciiColumnAt51)
{
    const std::vector<std::string> lines = HexLines(Counting(16));
    ASSERT_EQ(lines.size(), 1u);
    // Eight bytes take 24 characters, one more space splits the halves, the second eight take 24
    // and two spaces follow: 24 + 1 + 24 + 2 = 51. Sixteen ASCII characters then give the 67
    // below.
    EXPECT_EQ(lines[0], "41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50   ABCDEFGHIJKLMNOP");
    EXPECT_EQ(lines[0].size(), 67u);
}

TEST_F(HexDump, APartLineIsPaddedSoItsAsciiColumnStillStartsAt51)
{
    const std::vector<std::string> lines = HexLines(Counting(17));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "51" + std::string(49, ' ') + "Q");

    const std::vector<std::string> nine = HexLines(Counting(9));
    ASSERT_EQ(nine.size(), 1u);
    EXPECT_EQ(nine[0], "41 42 43 44 45 46 47 48  49" + std::string(24, ' ') + "ABCDEFGHI");
}

TEST_F(HexDump, ControlBytesShowAsDotsAndEveryOtherByteAsItself)
{
    const std::vector<BYTE> bytes = {0x00, 0x09, 0x1F, 0x20, 0x7E, 0x7F, 0x80, 0xFF};
    const std::vector<std::string> lines = HexLines(bytes);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 24), "00 09 1F 20 7E 7F 80 FF ");
    EXPECT_EQ(lines[0].substr(51), std::string("... ~\x7F\x80\xFF"));
}

TEST_F(HexDump, CountsOfZeroAndOf0x8000OrMoreWriteNothing)
{
    const std::vector<BYTE> bytes(0x8000, 0x41);
    for (WORD count : {WORD(0), WORD(0x8000), WORD(0xFFFF)}) {
        LineCapture list;
        DumpHexLines(count, bytes.data(), list.handle(), nullptr, nullptr);
        EXPECT_TRUE(list.lines().empty()) << count;
    }
    LineCapture list;
    // The largest count accepted: 32767 bytes fill 2047 lines and leave 15 bytes for one more,
    // 2048 or 0x800.
    DumpHexLines(0x7FFF, bytes.data(), list.handle(), nullptr, nullptr);
    EXPECT_EQ(list.lines().size(), 0x800u);
}

TEST_F(HexDump, WithATreeEveryLineBecomesAChildOfTheParent)
{
    TreeCapture capture;
    LineCapture list;
    HTREEITEM parent = AddTreeItem(capture.tree(), nullptr, "stream");
    const std::vector<BYTE> bytes = Counting(20);
    DumpHexLines(static_cast<WORD>(bytes.size()), bytes.data(), list.handle(), capture.tree(), parent);

    EXPECT_TRUE(list.lines().empty()) << "the tree takes the lines";
    // The number is the index of the parent item, -1 for a root.
    const std::vector<TreeItem> expected = {
        {-1, "stream"},
        {0, "41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50   ABCDEFGHIJKLMNOP"},
        {0, "51 52 53 54" + std::string(40, ' ') + "QRST"},
    };
    EXPECT_EQ(capture.items(), expected);
    EXPECT_EQ(capture.images(), (std::vector<std::pair<int, int>>{{2, 2}, {2, 2}, {2, 2}}));
}

TEST_F(HexDump, TheAsciiColumnOfACountOfZeroCoversSixteenBytes)
{
    const std::vector<BYTE> bytes = Counting(16, 0x1A);
    char line[40] = "x";
    AppendAsciiColumn(line, bytes.data(), 0);
    // 0x1A to 0x1F give six dots and 0x20 to 0x29 print as themselves, behind the x that was
    // already there.
    EXPECT_STREQ(line, "x...... !\"#$%&'()");
    char three[8] = "";
    AppendAsciiColumn(three, bytes.data() + 6, 3);
    EXPECT_STREQ(three, " !\"");
}
}
