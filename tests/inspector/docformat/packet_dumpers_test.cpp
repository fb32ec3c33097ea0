/*
 * Runs packet dumpers over hand-made bytes and compares the lines and link values they write.
 * RunDumper clears the shared list, has AddDumperLines place the cursor and call the dumper, and
 * returns what was written; DumpLines is the short way to the lines alone. The dumpers find their
 * bytes and their list through globals, so a test that calls one directly has to set the cursor
 * first. The last test goes through ShowPacketDetails and a document on disk instead.
 */
#include "inspector/docformat/packet_dumpers.h"

#include "inspector/docformat/corruption_state.h"
#include "inspector/docformat/dump_cursor.h"
#include "inspector/docformat/dump_sinks.h"
#include "inspector/docformat/packet_list.h"
#include "inspector/seam/doc_file.h"
#include "packet_dumper_fixtures.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "tests/support/temp_file.h"

#include <set>

namespace {
using Lines = std::vector<std::string>;

struct DumpResult
{
    Lines lines;
    // Runs in step with lines: entry i belongs to line i and is 0 where that line links nowhere.
    std::vector<DWORD> itemData;
};

class PacketDumpers : public DecoderTest
{
protected:
    // Runs the type's dumper as the packet details do: the cursor on the
    // packet's bytes, behind its child list.
    DumpResult RunDumper(const PacketSpec& packet, unsigned id = 5)
    {
        details.clear();
        AddDumperLines(packet, id);
        return {details.lines(), details.itemData()};
    }

    // Appends without clearing, so a test can run many packets over one list without the cost of
    // emptying it.
    void AddDumperLines(const PacketSpec& packet, unsigned id)
    {
        g_hDetailList = details.handle();
        // The cursor gets a pointer into the packet's own vector, so the packet must outlive the
        // dumper call.
        SetCursor(packet.data.data(), 0, static_cast<DWORD>(packet.data.size()));
        if (packet.flags & PKT_HAS_CHILD)
            CursorSkip(2u * CursorU16());
        PacketEntry entry = {packet.flags, packet.type, packet.useCount, packet.hiddenCount,
                             static_cast<DWORD>(packet.data.size()), 0};
        PacketDumper dumper = FindPacketDumper(packet.type);
        EXPECT_NE(dumper, nullptr) << "type 0x" << std::hex << unsigned(packet.type);
        if (dumper != nullptr)
            dumper(entry, id);
        // The list belongs to the fixture, so the global must not keep its handle after the run.
        g_hDetailList = nullptr;
    }

    Lines DumpLines(BYTE type, const ByteWriter& data, BYTE flags = 0)
    {
        return RunDumper(Packet(type, data.bytes, flags)).lines;
    }

    // One list for every run: a Windows list box is slow to create.
    LineCapture details;
};

TEST_F(PacketDumpers, EveryDumperNamesTheFieldsOfItsSamplePacket)
{
    for (const DumperSample& sample : DumperSamples()) {
        DumpResult result = RunDumper(sample.packet);
        EXPECT_EQ(result.lines, sample.lines) << sample.name;
        EXPECT_EQ(result.itemData, std::vector<DWORD>(result.lines.size(), 0)) << sample.name;
    }
}

TEST_F(PacketDumpers, OnlyTheListedTypesHaveADumper)
{
    std::set<unsigned> dumped;
    // The counter is unsigned because a BYTE would wrap from 255 to 0 and never reach 256.
    for (unsigned type = 0; type < 256; ++type)
        if (FindPacketDumper(static_cast<BYTE>(type)) != nullptr)
            dumped.insert(type);
    const std::set<unsigned> expected = {0x07, 0x08, 0x09, 0x0C, 0x0F, 0x11, 0x12, 0x16, 0x17, 0x18, 0x19,
                                         0x25, 0x30, 0x32, 0x33, 0x3F, 0x40, 0x41, 0x49, 0x55, 0x58, 0x59};
    EXPECT_EQ(dumped, expected);
    EXPECT_EQ(FindPacketDumper(0x07), DumpFilenamePacket);
    EXPECT_EQ(FindPacketDumper(0x3F), DumpLongFilenamePacket);
    EXPECT_EQ(FindPacketDumper(0x31), nullptr) << "the outline style is shown as hex";
}

TEST_F(PacketDumpers, FileNamesWithoutChildrenAndLongNamesOfAnotherKind)
{
    EXPECT_EQ(DumpLines(0x16, ByteWriter().wide("NORMAL.LXT")), (Lines{"Filename: NORMAL.LXT"}));

    ByteWriter tagged;
    // One child with id 9 and its tag, then the packet's own fields. Kind 2 instead of 1 turns
    // both the heading and the label of the second name into their unknown forms.
    tagged.u16(1).u16(9).u16(0x0ABC).u16(2).u16(3).u16(4).u32(0).wide("P").wide("Q");
    EXPECT_EQ(DumpLines(0x3F, tagged, PKT_HAS_CHILD),
              (Lines{"Tag data = 0x0ABC", "Unknown Type", "Parent Packet = 0x0003", "Parent Type = 0x0004",
                     "Parent Name: P", "Unknown: Q"}));
}

TEST_F(PacketDumpers, TextBlockOffsetBeyondThePacketIsALinkToIt)
{
    // The packet has 2 + 4 + 4 + 1 = 11 bytes, so offset 12 lies beyond it. The error then takes
    // the place of the size lines.
    PacketSpec packet = Packet(0x08, ByteWriter().u16(1).u32(0x0C).u32(1).u8('x').bytes);
    DumpResult result = RunDumper(packet, 0x1C);
    EXPECT_EQ(result.lines, (Lines{"# of text blocks: 0x0001", "offset to first text block: 0x0000000C",
                                   "ERROR. Prefix ID 0x1C. 1st Text block offset beyond prefix size"}));
    // The link value carries the id of the dumped packet. This error leaves g_documentCorrupt at
    // 0, unlike an overlong bookmark name.
    EXPECT_EQ(result.itemData, (std::vector<DWORD>{0, 0, 0x1C | LINE_LINK}));
    EXPECT_EQ(g_documentCorrupt, 0);

    packet.data = ByteWriter().u16(1).u32(0x0A).u32(1).bytes;
    EXPECT_EQ(RunDumper(packet).lines, (Lines{"# of text blocks: 0x0001", "offset to first text block: 0x0000000A",
                                              "size of text block : 0x00000001"}))
        << "an offset at the packet's end is no error; the block beyond the data is not shown";
}

TEST_F(PacketDumpers, HostileTextBlockCountsStopAtThePacketsEnd)
{
    // 0xFFFF blocks claimed, room for two sizes and two bytes of data.
    ByteWriter data;
    // Sizes are read while four bytes remain: ten follow the offset field, so two sizes fit and yz
    // is left. The offset 6 is not followed, as the blocks start behind the last size read. The
    // first takes y; the second claims 0x7FFFFFFF and gets the one byte left.
    data.u16(0xFFFF).u32(6).u32(1).u32(0x7FFFFFFF).text("yz");
    EXPECT_EQ(DumpLines(0x08, data),
              (Lines{"# of text blocks: 0xFFFF", "offset to first text block: 0x00000006",
                     "size of text block : 0x00000001", "size of text block : 0x7FFFFFFF", " ", "Text Block data:",
                     HexLine("79", "y"), " ", " ", "Text Block data:", HexLine("7A", "z"), " "}));

    ByteWriter noData;
    // Twelve bytes behind the offset field are exactly three sizes, which leaves nothing for a
    // block.
    noData.u16(0xFFFF).u32(6).u32(5).u32(0).u32(6);
    EXPECT_EQ(DumpLines(0x08, noData).size(), 2u + 3u) << "no block is shown once the data has ended";
}


ByteWriter BookmarkWithName(size_t characters, BYTE flags = 0)
{
    ByteWriter data;
    data.u16(0).u8(flags).u8(0).wide(std::string(characters, 'b'));
    return data;
}

TEST_F(PacketDumpers, BookmarkNamesAbove38CharactersMakeTheDocumentCorrupt)
{
    PacketSpec packet = Packet(0x09, BookmarkWithName(38, 0xF0).bytes);
    DumpResult result = RunDumper(packet, 0x2A);
    EXPECT_EQ(result.lines, (Lines{"Reserved: 0x0000", "Flags: 0xF0 (Paired, In Substructure, Quick, Deleted )",
                                   "Reserved: 0x00", "Bookmark name: " + std::string(38, 'b')}));
    EXPECT_EQ(g_documentCorrupt, 0);

    // One character more, 39 or 0x27 without the terminator, adds a fifth line and sets the
    // corrupt flag.
    packet.data = BookmarkWithName(39).bytes;
    result = RunDumper(packet, 0x2A);
    ASSERT_EQ(result.lines.size(), 5u);
    EXPECT_EQ(result.lines[1], "Flags: 0x00 ()");
    EXPECT_EQ(result.lines[4], "ERROR. Prefix ID 0x2A. Bookmark name is to long.  Used 0x27 (39) LX chars.");
    EXPECT_EQ(result.itemData[4], 0x2A | LINE_LINK);
    EXPECT_EQ(g_documentCorrupt, 1);
}

TEST_F(PacketDumpers, DuringARecountOnlyTheErrorLinksReachTheCorruptionList)
{
    LineCapture corruption;
    g_hCorruptionList = corruption.handle();
    Bytes bookmark = BookmarkWithName(40).bytes;
    // The dumpers are called directly because AddDumperLines would give them a details list.
    // Without one the field lines go nowhere, and only the error links reach g_hCorruptionList.
    SetCursor(bookmark.data(), 0, static_cast<DWORD>(bookmark.size()));
    DumpBookmarkPacket(PacketEntry{0, 0x09, 1, 0, static_cast<DWORD>(bookmark.size()), 0}, 3);
    Bytes blocks = ByteWriter().u16(1).u32(0x100).bytes;
    SetCursor(blocks.data(), 0, static_cast<DWORD>(blocks.size()));
    DumpTextBlocksPacket(PacketEntry{0, 0x08, 1, 0, static_cast<DWORD>(blocks.size()), 0}, 4);

    EXPECT_EQ(corruption.lines(),
              (Lines{"ERROR. Prefix ID 0x03. Bookmark name is to long.  Used 0x28 (40) LX chars.",
                     "ERROR. Prefix ID 0x04. 1st Text block offset beyond prefix size"}));
    EXPECT_EQ(corruption.itemData(), (std::vector<DWORD>{3 | LINE_LINK, 4 | LINE_LINK}));
    EXPECT_EQ(g_documentCorrupt, 1);
}

TEST_F(PacketDumpers, CountersWithASystemStyleAndANameThatRunsIntoTheNextSlot)
{
    ByteWriter data;
    // A 32-byte style slot, one level, five methods and four more bytes lead up to the names at
    // offset 42. The slot opens with the bytes 85 00 where a name would start, which gives the
    // system style line.
    data.u8(0x85).u8(0x00).u16(0).fill(28).u8(1).fill(5).fill(4);
    // Eighteen characters and a terminator take 38 bytes, and the filler completes two slots.
    // Level 2's slot starts 32 bytes in, at the 17th character, so it reads GH.
    data.wide("0123456789ABCDEFGH").fill(64 - 38);  // level 1's name overruns its 32-byte slot
    data.raw(ByteWriter().wide("Four").bytes).fill(22).raw(ByteWriter().wide("Five").bytes).fill(22);
    Lines lines = DumpLines(0x11, data);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "System Style 0x85");
    EXPECT_EQ(lines[1], "Levels Used 1");
    EXPECT_EQ(lines[7], "Level 1 name: 0123456789ABCDEFGH");
    EXPECT_EQ(lines[8], "Level 2 name: GH") << "each slot starts 32 bytes after the last";
    EXPECT_EQ(lines[9], "Level 3 name: Four");
    EXPECT_EQ(lines[10], "Level 4 name: Five");
    EXPECT_EQ(lines[11], "Level 5 name: ") << "beyond the packet's end";
}

TEST_F(PacketDumpers, SummaryGroupsWithoutNamesOrDataAndAGroupPastTheEnd)
{
    ByteWriter data;
    // Each length adds up: 10 for five words, then 12 for three words, N with its terminator and
    // an empty data word. The third group claims 256 bytes with six left, so its tag is not shown.
    data.u16(10).u16(60).u16(0x0002).u16(0).u16(0);
    data.u16(12).u16(51).u16(0x000F).wide("N").u16(0);
    data.u16(0x0100).u16(1).u16(0);
    EXPECT_EQ(DumpLines(0x12, data),
              (Lines{" ", "Document Summary data group # 0", "  Byte Length of field: 0x000A", "  Tag ID: 0x003C",
                     "  Type flags: 0x0002 (Multi line data, )", "  No Optional name defined", "  No data defined",
                     " ", "Document Summary data group # 1", "  Byte Length of field: 0x000C",
                     "  Tag ID: 0x0033  (Version number)",
                     "  Type flags: 0x000F (Single line data, Multi line data, 10 byte date, Read Only.)",
                     "  Optional String name: N", "  No data defined", " ", "Document Summary data group # 2",
                     "  Byte Length of field: 0x0100", "  Error, size is beyond end of packet."}));
}

TEST_F(PacketDumpers, InitialFontWithoutChildrenReadsFromTheStart)
{
    // Without the child flag the font id is the first word and the point size the second. An empty
    // packet reads as zeros.
    EXPECT_EQ(DumpLines(0x25, ByteWriter().u16(0x0022).u16(1200)),
              (Lines{"(Initial Font Descriptor Prefix ID: 0x22)", "Point size (3600ths): 1200"}));
    EXPECT_EQ(DumpLines(0x25, ByteWriter()),
              (Lines{"(Initial Font Descriptor Prefix ID: 0x00)", "Point size (3600ths): 0"}));
}

TEST_F(PacketDumpers, DesiredFontWithoutATypefaceName)
{
    ByteWriter data;
    // Six words and ten single bytes give sixteen lines, and the length makes 17. A zero length
    // leaves out the name line.
    data.fill(12).fill(10).u16(0);
    Lines lines = DumpLines(0x55, data);
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines.back(), "Typeface name length: 0x0000");
}

struct StyleCase
{
    BYTE type;
    BYTE flags;
    Lines lines;
};

TEST_F(PacketDumpers, StyleTypesAndFlagsOneLinePerSetBit)
{
    // Bit 0 picks library or local style, so one of the two lines appears in each case. The other
    // bits add a line when set: 0xE1 is bit 0 and bits 5 to 7, hence three Reserved lines. Type 5
    // has no line of its own.
    const StyleCase cases[] = {
        {0, 0x00, {"Open style", "Local style"}},
        {1, 0x03, {"Pared style", "Library style", "System style"}},
        {3, 0x1C, {"Deleted (including codes)", "Local style", "Enter turns style off",
                   "Enter sturs style back on again", "Style includes other styles"}},
        {4, 0xE1, {"Deleted (leaving codes)", "Library style", "Reserved", "Reserved", "Reserved"}},
        {5, 0x00, {"Local style"}},
    };
    for (const StyleCase& c : cases) {
        ByteWriter data;
        // The mark 28 points at the empty description, so no name line appears. The slice below
        // drops six lines in front, the block count, offset and four sizes, and two behind, the
        // hash and description.
        data.u16(0).u32(0).fill(16).u8(c.type).u8(c.flags).u16(0).u16(28).u16(0);
        Lines lines = DumpLines(0x30, data);
        Lines middle(lines.begin() + 6, lines.end() - 2);
        EXPECT_EQ(middle, c.lines) << "type " << unsigned(c.type) << " flags 0x" << std::hex << unsigned(c.flags);
    }
}

TEST_F(PacketDumpers, StyleNameFollowsWhenItsMarkPointsElsewhere)
{
    ByteWriter data;
    data.u16(0).u32(0).fill(16).u8(2).u8(1).u16(0x0042).u16(0).wide("Heading").wide("Big");
    Lines lines = DumpLines(0x30, data);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[9], "Style name: Heading");
    EXPECT_EQ(lines[10], "Style description: Big");
}

ByteWriter BoxStyleNamed(int nameWord, const std::string& name = "")
{
    ByteWriter data;
    // Masked to 16 bits, so -1 is stored as 0xFFFF. The management flags are 0, so no library line
    // comes before the style name, and it stands at index 5 in the test below.
    data.u16(0x40).u16(4).u8(0).u8(0).u16(static_cast<unsigned>(nameWord) & 0xFFFF);
    for (char c : name)
        data.u16(static_cast<unsigned char>(c));
    data.fill(64);
    return data;
}

TEST_F(PacketDumpers, BoxStyleNameWords)
{
    // A positive word is the name's length in bytes: 6 gives three characters, and so does 7. Zero
    // down to -4 select built-in names, while -5 and -32768 are undefined.
    const std::pair<int, std::string> cases[] = {
        {0, "Figure Box"},  {-1, "Table Box"},      {-2, "User Box"}, {-3, "Equation Box"},
        {-4, "Button Box"}, {-5, "Undefined box style name"}, {-32768, "Undefined box style name"},
        {6, "Style Name: Cap"},  {7, "Style Name: Cap"},
    };
    for (const auto& c : cases) {
        Lines lines = DumpLines(0x41, BoxStyleNamed(c.first, "Cap"));
        ASSERT_GT(lines.size(), 6u);
        EXPECT_EQ(lines[5], c.second) << "name word " << c.first;
        EXPECT_EQ(lines[6], " ");
        // When no name is read, the C of Cap, 0x43, lies where the COUNTER size is taken from.
        // When the name is read, zero filler lies there.
        EXPECT_EQ(lines[7], c.first > 0 ? "Size of COUNTER data 0x0000" : "Size of COUNTER data 0x0043")
            << "the name's characters are read, no more";
    }
}

TEST_F(PacketDumpers, PacketsCutShortReadZerosAndStayInsideTheirBytes)
{
    for (const DumperSample& sample : DumperSamples()) {
        for (size_t cut = 0; cut < sample.packet.data.size(); ++cut) {
            PacketSpec packet = sample.packet;
            packet.data.resize(cut);
            packet.data.shrink_to_fit();  // so the sanitizer sees a read past the cut
            // Lines pile up in the shared list, as only the cursor's position is checked here.
            AddDumperLines(packet, 5);
            EXPECT_LE(g_cursor.pos, cut) << sample.name << " cut at " << cut;
        }
    }
}

TEST_F(PacketDumpers, PacketDetailsShowChildLinksThenTheDumperOrTheHexFallback)
{
    DocumentBuilder builder;
    unsigned fontId = builder.addPacket(Packet(0x55, Bytes(24, 0)));
    // The font was added first and has id 1, which this packet names as its only child.
    unsigned initialId = builder.addPacket(Packet(0x25, ByteWriter().u16(1).u16(fontId).u16(2400).bytes, PKT_HAS_CHILD));
    unsigned outlineId = builder.addPacket(Packet(0x31, {0x4F, 0x4C}));
    TempFile file;
    file.write(builder.build());
    DocFile* doc = OpenDocFile(file.path().c_str(), DOC_READ);
    ASSERT_NE(doc, nullptr);

    g_hDetailList = details.handle();
    ShowPacketDetails(doc, details.handle(), static_cast<int>(initialId), DUMP_FORMATTED);
    Lines lines = details.lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(Lines(lines.end() - 5, lines.end()),
              (Lines{"  # of child ID's: 0x0001", "    ID of child 0: 0x0001 (Desired Font)", " ",
                     "(Initial Font Descriptor Prefix ID: 0x01)", "Point size (3600ths): 2400"}));
    // The fourth line from the end is the child's, and its item data links to the font packet.
    EXPECT_EQ(details.itemData()[lines.size() - 4], fontId | LINE_LINK);

    details.clear();
    ShowPacketDetails(doc, details.handle(), static_cast<int>(outlineId), DUMP_FORMATTED);
    lines = details.lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(Lines(lines.end() - 6, lines.end()),
              (Lines{"No Child Packets", " ", " ", "<<<No ASCII display, using HEX display>>>",
                     HexLine("4F 4C", "OL"), " "}));
    CloseDocFile(doc);
}
}
