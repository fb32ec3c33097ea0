/*
 * Feeds intact and damaged text blocks to the scanner and checks two results: the message lines
 * written and how often each packet id is counted as used. Scan hands raw bytes straight to
 * ScanTextBlock, while ScanPacket goes through packet 4 of a built document, so child lists, text
 * block maps and the hex dump come into play. OpenWith must come before either, since ids are
 * checked against the index it reads. Both start from zeroed counts, and uses reports those of the
 * latest run.
 */
#include "inspector/docformat/packet_data_scan.h"

#include "inspector/docformat/decoder_state.h"
#include "tests/inspector/docformat/document_fixture.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/line_capture.h"

#include <memory>
#include <string>
#include <vector>

namespace {
using Lines = std::vector<std::string>;
using Uses = std::vector<WORD>;

constexpr char LENGTH_ERROR[] = "Error. Function End length doesn't match begin length!";
constexpr char GROUP_ERROR[] = "Error! Function End Group byte doesn't match beginning Group byte";
constexpr char NULL_BYTE[] = "Encountered a NULL byte";
constexpr char FF_BYTE[] = "**Invalid 0xFF byte in prefix text block";
constexpr char TOO_LARGE[] = "Prefix ID is to large!";
constexpr BYTE TEXT_BLOCKS = 0x08;  // the packet type scanned
constexpr WORD INDEX_COUNT = 5;  // the header and packets 1 to 4

// A variable-length function with prefix ids; trailer values may be damaged.
Bytes Function(const std::vector<WORD>& ids, int trailerSize = -1, int trailerGroup = -1, BYTE group = 0xD0)
{
    // Six header bytes, two for each id and a three-byte trailer: one id gives 11, two give 13.
    // The block maps further down rely on these sizes.
    const unsigned size = 6 + 2 * static_cast<unsigned>(ids.size()) + 3;
    ByteWriter w;
    w.u8(group).u8(0x01).u16(size).u8(0x80).u8(static_cast<unsigned>(ids.size()));
    for (WORD id : ids)
        w.u16(id);
    // A negative argument keeps the trailer equal to the header, which leaves 0 free as a damaged
    // value.
    w.u16(trailerSize < 0 ? size : static_cast<unsigned>(trailerSize));
    w.u8(trailerGroup < 0 ? group : static_cast<unsigned>(trailerGroup));
    return w.bytes;
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// An index of INDEX_COUNT entries is read, so that prefix ids can be checked
// against it; packet 4 is the one the test sets.
class PacketDataScan : public DecoderTest
{
protected:
    void OpenWith(const PacketSpec& packet)
    {
        DocumentBuilder builder;
        for (int i = 0; i < 3; ++i)
            builder.addPacket(Packet(0x30));
        builder.addPacket(packet);
        // A test may call this in a loop: the new document is built first, then reset destroys the
        // one before.
        m_document.reset(new OpenedDocument(builder));
        ASSERT_EQ(ReadIndex(m_document->doc, nullptr), 0);
        ASSERT_EQ(IndexCount(), INDEX_COUNT);
    }

    // The lines written and the uses counted.
    Lines Scan(const Bytes& block)
    {
        Reset();
        ScanTextBlock(static_cast<DWORD>(block.size()), block.data(), m_list.handle(), &m_tally);
        return m_list.lines();
    }

    Lines ScanPacket(HWND list)
    {
        Reset();
        EXPECT_EQ(ScanPacketData(m_document->doc, *FindPacket(4), list, &m_tally), 0);
        return m_list.lines();
    }

    Uses uses() const
    {
        Uses result;
        for (const PacketCount& count : m_counts)
            result.push_back(count.use);
        return result;
    }

    LineCapture m_list;

private:
    void Reset()
    {
        m_list.clear();
        m_counts.assign(INDEX_COUNT, PacketCount{0, 0});
        // Rebuilt after assign, which may move the vector's storage and leave an old pointer
        // dangling.
        m_tally = {m_counts.data(), INDEX_COUNT};
    }

    std::unique_ptr<OpenedDocument> m_document;
    std::vector<PacketCount> m_counts;
    PacketCounts m_tally = {nullptr, 0};
};

struct BlockCase
{
    const char* what;
    Bytes block;
    Lines lines;
    Uses uses;
};

TEST_F(PacketDataScan, TextBlocksAreSteppedCodeByCodeAndTheirFunctionsChecked)
{
    OpenWith(Packet(TEXT_BLOCKS));
    const Uses none = {0, 0, 0, 0, 0};
    // Uses are indexed by packet id, so {0, 1, 0, 1, 0} is one use each of packets 1 and 3. In the
    // fixed-length steps the skipped bytes are 0x00, or 0xFF behind 0xFE, so a step that is too
    // short lands on one and adds a message. In the smallest function, size 5 puts the trailer's
    // size at offset 5 - 3 = 2, on the header's own size field, and its group byte at offset 4.
    const BlockCase cases[] = {
        {"0xF1 then a function", Join({{0xF1, 0, 0, 0, 0}, Function({1, 3})}), {}, {0, 1, 0, 1, 0}},
        {"fixed-length steps", {0xF0, 0, 0, 0, 0xF2, 0, 0, 0xF6, 0, 0, 0, 0xF9, 0, 0, 0, 0, 0xFB, 0, 0, 0, 0, 0,
                                0xFD, 0, 0, 0, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {}, none},
        {"trailing size differs", Function({2}, 3), {LENGTH_ERROR}, {0, 0, 1, 0, 0}},
        {"trailing group differs", Function({2}, -1, 0xD1), {GROUP_ERROR}, {0, 0, 1, 0, 0}},
        {"both differ", Function({2}, 3, 0xD1), {LENGTH_ERROR, GROUP_ERROR}, {0, 0, 1, 0, 0}},
        {"plain text", {'P', 'l', 'a', 'i', 'n', 0x80, 0xCF, 0x01}, {}, none},
        {"a NULL byte", {'A', 0x00, 'B'}, {NULL_BYTE}, none},
        {"a 0xFF byte", {'A', 0xFF, 'B'}, {FF_BYTE}, none},
        {"ids 0, the count and beyond are not counted", Function({0, INDEX_COUNT, 0xFFFF, 4}), {}, {0, 0, 0, 0, 1}},
        {"ids without flag bit 7 are not counted", {0xD2, 0x01, 11, 0, 0x00, 1, 1, 0, 11, 0, 0xD2}, {}, none},
        {"the smallest function the checks can close", {0xD0, 0x01, 5, 0, 0xD0, 'A'}, {}, none},
        {"two functions in a row", Join({Function({1}), Function({1}, -1, -1, 0xEF)}), {}, {0, 2, 0, 0, 0}},
    };
    for (const BlockCase& c : cases) {
        EXPECT_EQ(Scan(c.block), c.lines) << c.what;
        EXPECT_EQ(uses(), c.uses) << c.what;
    }
}

TEST_F(PacketDataScan, FunctionsThatCannotBeSteppedOverEndTheirBlockWithOneError)
{
    OpenWith(Packet(TEXT_BLOCKS));
    // A size past the block is refused before the function's ids are counted, so in that case only
    // the intact function in front adds a use of packet 1. In the last case size 15 leaves 15 - 9
    // = 6 bytes, three ids, of which 0 and 5 are out of range and 2 counts; reading a fourth would
    // count packet 3.
    const Uses none = {0, 0, 0, 0, 0};
    // A 0x00 behind the broken function would give a line if the scan went on.
    const BlockCase cases[] = {
        {"size 0", {0xD0, 0x01, 0, 0, 0x00, 0x00}, {LENGTH_ERROR}, none},
        {"size 2", {0xD0, 0x01, 2, 0, 0x00, 0x00}, {LENGTH_ERROR}, none},
        {"size past the block", Join({Function({1}), {0x00}, {0xD0, 0x01, 0x40, 0, 0x80, 1, 1, 0}}),
         {NULL_BYTE, LENGTH_ERROR}, {0, 1, 0, 0, 0}},
        {"size field cut by the block end", {'A', 0xD0, 0x01, 0x05}, {LENGTH_ERROR}, none},
        {"one byte", {0xE5}, {LENGTH_ERROR}, none},
        // Four ids claimed, room for three before the trailer: the trailer's
        // bytes (here 03 00) are not an id.
        {"ids running into the trailer", {0xD0, 0x01, 15, 0, 0x80, 4, 0, 0, 5, 0, 2, 0, 3, 0, 0xD0},
         {LENGTH_ERROR}, {0, 0, 1, 0, 0}},
    };
    for (const BlockCase& c : cases) {
        EXPECT_EQ(Scan(c.block), c.lines) << c.what;
        EXPECT_EQ(uses(), c.uses) << c.what;
    }
}

TEST_F(PacketDataScan, AnFFByteIsNotShownOnTheCorruptionPage)
{
    OpenWith(Packet(TEXT_BLOCKS));
    LineCapture corruption;
    g_hCorruptionList = corruption.handle();
    const Bytes block = {0xFF, 0x00, 0xD0, 0x01, 0, 0};
    // Without a list the messages go to the corruption list. The 0xFF leaves no line there, yet
    // the scan goes on to the 0x00 and the function of size 0.
    ScanTextBlock(static_cast<DWORD>(block.size()), block.data(), nullptr, nullptr);
    EXPECT_EQ(corruption.lines(), (Lines{NULL_BYTE, LENGTH_ERROR}));
}

TEST_F(PacketDataScan, ChildIdsAreCountedAndTooLargeOnesReportedBeforeTheHex)
{
    // A count of 4, then ids 0, 5, 2 and 2. Id 0 is passed over silently, 5 equals the index count
    // and is reported, and 2 counts twice. Inside a text block an id of 5 gives no message.
    OpenWith(Packet(TEXT_BLOCKS, {4, 0, 0, 0, INDEX_COUNT, 0, 2, 0, 2, 0}, PKT_HAS_CHILD));
    const Lines lines = ScanPacket(m_list.handle());
    EXPECT_EQ(lines, (Lines{TOO_LARGE, "04 00 00 00 05 00 02 00  02 00" + std::string(21, ' ') + ".........."}));
    EXPECT_EQ(uses(), (Uses{0, 0, 2, 0, 0}));
}

TEST_F(PacketDataScan, TextBlocksFollowTheChildListAndEmptyBlocksAreSkipped)
{
    // Child list (1 id), then the map: 3 blocks from offset 22, sizes 13, 0, 11.
    const Bytes map = Join({{1, 0, 3, 0}, {3, 0, 22, 0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 11, 0, 0, 0}});
    // The block offset is measured from the start of the packet's data, child list included: 4 + 2
    // + 4 + 3 * 4 = 22.
    ASSERT_EQ(map.size(), 22u);
    OpenWith(Packet(TEXT_BLOCKS, Join({map, Function({1, 2}), Function({1})}), PKT_HAS_CHILD | PKT_MAP_TEXT));
    EXPECT_TRUE(ScanPacket(nullptr).empty());
    // Both functions use packet 1, the first one packet 2, and the child list packet 3.
    EXPECT_EQ(uses(), (Uses{0, 2, 1, 1, 0}));
}

TEST_F(PacketDataScan, OnlyThe2984BytesReadAreScannedAndShown)
{
    Bytes data(3000, 'x');
    const Bytes map = {1, 0, 0xAA, 0x0B, 0, 0, 13, 0, 0, 0};  // one block at 2986
    std::copy(map.begin(), map.end(), data.begin());
    const Bytes late = Function({1, 2});
    std::copy(late.begin(), late.end(), data.begin() + 2986);
    OpenWith(Packet(TEXT_BLOCKS, data, PKT_MAP_TEXT));

    const Lines lines = ScanPacket(m_list.handle());
    // 2984 bytes are 186 full lines and one of 8. The function at 2986 starts behind them, so
    // neither of its ids is counted.
    ASSERT_EQ(lines.size(), 187u);
    EXPECT_EQ(lines[186], "78 78 78 78 78 78 78 78" + std::string(28, ' ') + "xxxxxxxx");
    EXPECT_EQ(uses(), (Uses{0, 0, 0, 0, 0}));
}

struct HostileCase
{
    const char* what;
    PacketSpec packet;
    Lines messages;  // the lines before the hex
    Uses uses;
};

TEST_F(PacketDataScan, HostileCountsAndOffsetsStopAtTheBytesRead)
{
    PacketSpec pastTheEnd = Packet(TEXT_BLOCKS, {1, 0, 1, 0}, PKT_HAS_CHILD);
    pastTheEnd.storedOffset = 0x7FFFFFF0;
    PacketSpec sizePastTheEnd = Packet(TEXT_BLOCKS, {2, 0, 1, 0, 2, 0}, PKT_HAS_CHILD);
    sizePastTheEnd.storedSize = 100000;
    // With 65535 blocks claimed, the first block's offset of 10 leaves room for one size, 11, the
    // length of Function({3}). A block size of 0xFFFFFFFF is cut to the data, so packet 3 is
    // counted before the last four bytes claim a function of 32.
    const HostileCase cases[] = {
        {"child count 65535 in 4 bytes", Packet(TEXT_BLOCKS, {0xFF, 0xFF, 1, 0}, PKT_HAS_CHILD), {}, {0, 1, 0, 0, 0}},
        {"block count 65535 with one size", Packet(TEXT_BLOCKS, Join({{0xFF, 0xFF, 10, 0, 0, 0, 11, 0, 0, 0},
                                                                       Function({3})}), PKT_MAP_TEXT),
         {}, {0, 0, 0, 1, 0}},
        {"first block beyond the data", Packet(TEXT_BLOCKS, Join({{1, 0, 0xFF, 0xFF, 0, 0, 11, 0, 0, 0},
                                                                    Function({3})}), PKT_MAP_TEXT),
         {}, {0, 0, 0, 0, 0}},
        {"block size past the data", Packet(TEXT_BLOCKS, Join({{1, 0, 10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
                                                                 Function({3}), {0xD0, 0x01, 0x20, 0}}), PKT_MAP_TEXT),
         {LENGTH_ERROR}, {0, 0, 0, 1, 0}},
        {"map cut after its count", Packet(TEXT_BLOCKS, {5, 0, 1}, PKT_MAP_TEXT), {}, {0, 0, 0, 0, 0}},
        {"offset past the end", pastTheEnd, {}, {0, 0, 0, 0, 0}},
        {"size past the end", sizePastTheEnd, {}, {0, 1, 1, 0, 0}},
    };
    for (const HostileCase& c : cases) {
        OpenWith(c.packet);
        const Lines lines = ScanPacket(m_list.handle());
        const Bytes& data = c.packet.data;
        // An offset outside the document leaves no bytes to show. Otherwise the lines follow the
        // data really there, rounded up: the packet that stores a size of 100000 has six bytes and
        // gives one line.
        const size_t expectedHex = c.packet.storedOffset ? 0 : (data.size() + 15) / 16;
        // Has to hold before the next check, whose iterator range needs at least as many lines as
        // there are messages.
        ASSERT_EQ(lines.size(), c.messages.size() + expectedHex) << c.what;
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + c.messages.size()), c.messages) << c.what;
        EXPECT_EQ(uses(), c.uses) << c.what;
    }
}
}
