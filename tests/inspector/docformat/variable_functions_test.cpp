/*
 * Checks what DumpVariableFunction writes for a variable-length function as a detail page, as a
 * line in a list, and as a recount that tallies packet references and reports corruption. The
 * fixture opens a document with a five-packet index and then passes hand-built buffers straight to
 * the dumper, so the document supplies packet names and no function bytes. Formatted and Recounted
 * catch the output in a LineCapture, and the tests compare its text and item data. The list
 * handles and g_invalidTextState are globals, so the helpers set them right before the call.
 */
#include "inspector/docformat/variable_functions.h"

#include "inspector/docformat/decoder_state.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "walk_fixture.h"

#include <string>

namespace {
using Lines = std::vector<std::string>;
using Data = std::vector<DWORD>;

const char PREFIX_FOLLOWS[] = "                Prefix ID Structure follows";

// An index whose packets 3 and 5 have names; the functions are dumped
// straight from buffers of their own size, so a read past one is caught.
class VariableFunctions : public WalkTest
{
protected:
    void SetUp() override
    {
        WalkTest::SetUp();
        DocumentBuilder builder;
        // IDs count from 1 in the order of adding, so 0x25 becomes ID 3 and 0x55 ID 5. Another
        // order would move the names the tests expect.
        for (BYTE type : {0x01, 0x02, 0x25, 0x30, 0x55})
            builder.addPacket(Packet(type));
        OpenDocument(builder);
        // Has to follow OpenDocument, which sets m_doc. The names in the prefix lines and the size
        // of the tally come from the index read here.
        ReadIndex(m_doc, nullptr);
    }

    Listing Formatted(const Bytes& function, DumpMode mode = DUMP_FORMATTED)
    {
        LineCapture details;
        g_hDetailList = details.handle();
        DumpVariableFunction(function.data(), details.handle(), TRUE, 0x40, mode, FILTER_ALL.mask1, FILTER_ALL.mask2,
                             nullptr);
        g_hDetailList = nullptr;
        return {details.lines(), details.itemData()};
    }

    // The recount's call: no list, the Corruption page as fallback.
    Listing Recounted(const Bytes& function, std::vector<PacketCount>& tally, SHORT invalidTextState = 0)
    {
        // The tally is indexed by the packet ID itself. It is sized before counts takes its
        // pointer, since a later resize could move the data.
        tally.assign(IndexCount(), PacketCount{0, 0});
        PacketCounts counts = {tally.data(), static_cast<WORD>(tally.size())};
        LineCapture corruption;
        g_hCorruptionList = corruption.handle();
        g_invalidTextState = invalidTextState;
        DumpVariableFunction(function.data(), nullptr, FALSE, 0x40, DUMP_FORMATTED, FILTER_ALL.mask1,
                             FILTER_ALL.mask2, &counts);
        g_hCorruptionList = nullptr;
        return {corruption.lines(), corruption.itemData()};
    }
};

// The lines this function writes before the subfunction dumper's.
Lines Head(const Listing& listing, size_t count)
{
    return Lines(listing.lines.begin(), listing.lines.begin() + std::min(count, listing.lines.size()));
}

TEST_F(VariableFunctions, FormattedDetailLinksEveryPrefixReference)
{
    // Four header bytes, eight bytes of fields and a three-byte trailer make 15, the 0x000F of the
    // size line. The fields are the flags, the count 2, the ids 3 and 5, and a zero word.
    Bytes function = Function(0xD4, 0x1A, {0x80, 0x02, 0x03, 0x00, 0x05, 0x00, 0x00, 0x00});
    Listing detail = Formatted(function);
    EXPECT_EQ(Head(detail, 7), (Lines{"Variable Len Code: 0xD41A", "Function Size: 0x000F",
                                      "Function Flags: Normal (80)", PREFIX_FOLLOWS, "    # of PFX ID Refs: 0x02",
                                      "        PFX Ref 0 is ID 0x0003 (Initial Font)",
                                      "        PFX Ref 1 is ID 0x0005 (Desired Font)"}));
    ASSERT_GE(detail.itemData.size(), 7u);
    EXPECT_EQ(Data(detail.itemData.begin(), detail.itemData.begin() + 7),
              (Data{0, 0, 0, 0, 0, 3 | LINE_LINK, 5 | LINE_LINK}));
}

TEST_F(VariableFunctions, FlagLines)
{
    struct FlagsCase
    {
        BYTE flags;
        Lines lines;
    };
    // The low three bits choose the wording: 0x3A & 7 is 2, the encased paired function, while 4
    // and 5 give no such line. Bit 0x40 adds the ignore line and bit 0x80 the prefix-id structure,
    // so 0xC7 (80 + 40 + 7) shows all three.
    const FlagsCase cases[] = {
        {0x00, {"Function Flags: Normal (00)"}},
        {0x01, {"Function Flags: Simple Paired Function (01)"}},
        {0x3A, {"Function Flags: Encased Paired Function (3A)"}},
        {0x03, {"Function Flags: Encased Function (03)"}},
        {0x04, {}},
        {0x45, {"                Ignore function code"}},
        {0x46, {"Function Flags: Revert Off Function (46)", "                Ignore function code"}},
        {0xC7, {"Function Flags: Revert On Function (C7)", "                Ignore function code", PREFIX_FOLLOWS,
                "    # of PFX ID Refs: 0x00"}},
    };
    for (const FlagsCase& c : cases) {
        Listing detail = Formatted(Function(0xD1, 0x00, {c.flags, 0x00, 0x00, 0x00}));
        Lines expected = {"Variable Len Code: 0xD100", "Function Size: 0x000B"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        // Head cuts the listing to the expected length, so later lines are not compared. For 0x04
        // that leaves just the code and size lines.
        EXPECT_EQ(Head(detail, expected.size()), expected) << std::hex << unsigned(c.flags);
    }
}

TEST_F(VariableFunctions, IdsOutsideTheIndexLinkWithAnEmptyName)
{
    Listing detail = Formatted(Function(0xD4, 0x1A, {0x80, 0x02, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Lines(detail.lines.begin() + 5, detail.lines.begin() + 7),
              (Lines{"        PFX Ref 0 is ID 0x0000 ()", "        PFX Ref 1 is ID 0x0006 ()"}));
    EXPECT_EQ(Data(detail.itemData.begin() + 5, detail.itemData.begin() + 7), (Data{LINE_LINK, 6 | LINE_LINK}));
}

TEST_F(VariableFunctions, HexDetailIsTheWholeFunctionAlone)
{
    Bytes function = Function(0xD4, 0x1A, {0x80, 0x02, 0x03, 0x00, 0x05, 0x00, 0x00, 0x00});
    Listing detail = Formatted(function, DUMP_HEX);
    ASSERT_EQ(detail.lines.size(), 1u);
    // 15 bytes at three characters each, plus the extra space after the eighth, make 46. The rest
    // of the line is not checked.
    EXPECT_EQ(detail.lines[0].substr(0, 46), "D4 1A 0F 00 80 02 03 00  05 00 00 00 0F 00 D4 ");
    EXPECT_EQ(detail.itemData, Data{0});
}

TEST_F(VariableFunctions, ListModeWritesOnlyTheNameLine)
{
    LineCapture list;
    Bytes function = Function(0xD4, 0x1A, {0x80, 0x01, 0x03, 0x00, 0x00, 0x00});
    DumpVariableFunction(function.data(), list.handle(), FALSE, 0x40, DUMP_FORMATTED, FILTER_ALL.mask1,
                         FILTER_ALL.mask2, nullptr);
    EXPECT_EQ(list.lines(), Lines{"Font Face Change"});
    EXPECT_EQ(list.itemData(), Data{0x40});
}

TEST_F(VariableFunctions, TheRecountCountsReferencesAsUseOrHidden)
{
    std::vector<PacketCount> tally;
    Bytes twice = Function(0xD4, 0x1A, {0x80, 0x03, 0x03, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00});
    // Text state 1 puts both references to packet 3 under hidden, and state 0 below puts them
    // under use. Recounted refills the tally with zeros, so counts do not add up across calls.
    EXPECT_TRUE(Recounted(twice, tally, 1).lines.empty());
    EXPECT_EQ(tally[3].use, 0);
    EXPECT_EQ(tally[3].hidden, 2);

    Recounted(twice, tally, 0);
    EXPECT_EQ(tally[3].use, 2);
    EXPECT_EQ(tally[3].hidden, 0);

    Bytes outside = Function(0xD4, 0x1A, {0x80, 0x02, 0x06, 0x00, 0xFF, 0xFF, 0x00, 0x00});
    Recounted(outside, tally);
    for (const PacketCount& count : tally)
        EXPECT_EQ(count.use + count.hidden, 0);
}

TEST_F(VariableFunctions, ThePrefixCountNeverReachesPastTheFunction)
{
    // 13 bytes: room for two ids before the trailer, whatever the count says.
    Bytes function = Function(0xD4, 0x1A, {0x80, 0xFF, 0x03, 0x00, 0x05, 0x00});
    // The ids start at offset 6, behind the header, the flags and the count. The trailer starts at
    // 13 - 3 = 10, so the words at 6 and 8 fit and a third does not.
    ASSERT_EQ(function.size(), 13u);
    Listing detail = Formatted(function);
    EXPECT_EQ(Lines(detail.lines.begin() + 4, detail.lines.begin() + 7),
              (Lines{"    # of PFX ID Refs: 0xFF", "        PFX Ref 0 is ID 0x0003 (Initial Font)",
                     "        PFX Ref 1 is ID 0x0005 (Desired Font)"}));
    std::vector<PacketCount> tally;
    EXPECT_TRUE(Recounted(function, tally).lines.empty());
    EXPECT_EQ(tally[3].use, 1);
    EXPECT_EQ(tally[5].use, 1);

    // The third id would be the trailer's size.
    Bytes three = Function(0xD4, 0x1A, {0x80, 0x03, 0x03, 0x00, 0x05, 0x00});
    Recounted(three, tally);
    EXPECT_EQ(tally[3].use + tally[5].use, 2);
}

TEST_F(VariableFunctions, FunctionsTooSmallForTheirFieldsReadOnlyTheirOwnBytes)
{
    for (WORD size : {0, 1, 2, 3, 4, 5, 6, 7}) {
        Bytes function = {0xD1, 0x80, static_cast<BYTE>(size), 0x00, 0xFF, 0xFF, 0xFF, 0xFF};
        // Sizes below 4 still get four bytes, because the size word itself ends there and has to
        // be read first. At 7 the header and trailer fit with no room for fields.
        function.resize(std::max<size_t>(size, 4));
        Listing detail = Formatted(function);
        ASSERT_GE(detail.lines.size(), 2u) << size;
        EXPECT_EQ(detail.lines[1], "Function Size: 0x000" + std::to_string(size)) << size;
        std::vector<PacketCount> tally;
        EXPECT_TRUE(Recounted(function, tally).lines.empty()) << size;
        function[0] = 0xD0;
        EXPECT_TRUE(Recounted(function, tally).lines.empty()) << size;
    }
}

TEST_F(VariableFunctions, TheRecountChecksTheNonDeletableSize)
{
    std::vector<PacketCount> tally;
    // The function has 4 + 3 + 3 = 10 bytes. A size equal to the whole function, 0x0A, is refused,
    // and one less passes.
    EXPECT_EQ(Recounted(Function(0xD1, 0x00, {0x00, 0x0A, 0x00}), tally).lines,
              Lines{"ERROR! Size of Non-Deleteable Data is Too BIG: 0x0A"});
    EXPECT_TRUE(Recounted(Function(0xD1, 0x00, {0x00, 0x09, 0x00}), tally).lines.empty());
    // Behind a prefix-id structure.
    EXPECT_EQ(Recounted(Function(0xD1, 0x00, {0x80, 0x01, 0x03, 0x00, 0x34, 0x12}), tally).lines,
              Lines{"ERROR! Size of Non-Deleteable Data is Too BIG: 0x1234"});
}

// An end-of-line function: flags 0, then a (the field b, the deletable data
// and the embedded codes), b and one deletable byte, then the embedded codes.
Bytes EolFunction(const Bytes& embedded, int extraInA = 0)
{
    // Two embedded codes give a = 2 + 1 + 2 = 5. Counted from offset 7, behind the a field, the
    // region then ends at 12, where the trailer starts. An extraInA of -1 wraps in the unsigned
    // sum and still gives 3 - 1 = 2.
    unsigned a = 2 + 1 + static_cast<unsigned>(embedded.size()) + extraInA;
    Bytes fields = {0x00, static_cast<BYTE>(a), static_cast<BYTE>(a >> 8), 0x01, 0x00, 0x55};
    return Function(0xD0, 0x04, fields + embedded);
}

TEST_F(VariableFunctions, TheRecountWalksTheEmbeddedCodesOfAnEndOfLine)
{
    const char* reserved = "Error Subfunction 0x8A is reserved";
    struct EolCase
    {
        const char* what;
        Bytes function;
        Lines lines;
    };
    // Where 0x8A ends a stream it serves as a marker, since its line appears if the walk steps
    // correctly over what comes before. In the long case a length taken too short would land on
    // the small filler numbers instead of the next code. The length byte of a formula, 0x81,
    // counts the code and itself, so 4 leaves two more bytes, while 0 and 1 still move on by two.
    // With 200 extra, a walk beyond the region would meet the trailer 0E 00 D0.
    const EolCase cases[] = {
        {"reserved, then a one-byte code", EolFunction({0x8A, 0x8D}), {reserved}},
        {"every known code by its length",
         EolFunction(Bytes{0x80, 1, 2, 3, 4, 0x82, 1, 2, 3, 0x83, 1, 2, 3, 0x84, 1, 2, 3, 4, 5, 6, 7, 8} +
                     Bytes{0x85, 1, 2, 3, 0x86, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x87, 1, 2, 3, 4, 5} +
                     Bytes{0x88, 1, 2, 3, 4, 5, 0x89, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0x8B, 1, 2, 0x8C, 1, 2} +
                     Bytes{0x81, 4, 1, 2, 0x8D, 0x8A}),
         {reserved}},
        {"unknown codes one byte at a time", EolFunction({0x42, 0x8E}), {"unknown subfunction", "unknown subfunction"}},
        {"a formula of length 0 steps over its two bytes", EolFunction({0x81, 0x00, 0x8A}), {reserved}},
        {"a formula of length 1 too", EolFunction({0x81, 0x01, 0x8A}), {reserved}},
        {"a formula whose length byte lies outside the region", EolFunction({0x8A, 0x81}), {reserved}},
        {"a region that claims to pass the trailer stops there", EolFunction({0x8A}, 200), {reserved}},
        {"an empty region", EolFunction({}, -1), {}},
    };
    for (const EolCase& c : cases) {
        std::vector<PacketCount> tally;
        EXPECT_EQ(Recounted(c.function, tally).lines, c.lines) << c.what;
    }
}

TEST_F(VariableFunctions, DeletableDataPastTheTrailerLeavesNothingToCheck)
{
    // With a = 0x20 and b = 0x10 the embedded codes would start at 9 + 16 = 25, far behind the
    // trailer at 10. The 0x8A at offset 9 counts as deletable data and is not reported.
    Bytes function = Function(0xD0, 0x04, {0x00, 0x20, 0x00, 0x10, 0x00, 0x8A});
    std::vector<PacketCount> tally;
    EXPECT_TRUE(Recounted(function, tally).lines.empty());
}
}
