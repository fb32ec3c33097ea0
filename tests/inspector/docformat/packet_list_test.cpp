#include "inspector/docformat/packet_list.h"

#include "inspector/docformat/decoder_state.h"
#include "inspector/docformat/dump_cursor.h"
#include "tests/inspector/docformat/document_fixture.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/line_capture.h"

#include <string>
#include <vector>

namespace {
using Lines = std::vector<std::string>;

// Types without a packet dumper: one below 0x80 and one above.
constexpr BYTE NO_DUMPER = 0x31;
constexpr BYTE HIGH_TYPE = 0x83;
constexpr char FALLBACK[] = "<<<No ASCII display, using HEX display>>>";

// The details list and the caller's list are the same list, as on the Prefix page.
class PacketList : public DecoderTest
{
protected:
    Lines Details(DocFile* doc, int id, DumpMode mode)
    {
        details.clear();
        g_hDetailList = details.handle();
        ShowPacketDetails(doc, details.handle(), id, mode);
        return details.lines();
    }

    LineCapture details;
};

TEST_F(PacketList, ListsOneLinePerIndexEntryByTheIndexLineName)
{
    DocumentBuilder builder;
    builder.addPacket(Packet(0x01, {1}));
    PacketSpec deleted = Packet(0x00, {1, 2});
    builder.addPacket(deleted);
    builder.addPacket(Packet(0x00));
    builder.addPacket(Packet(0x2F, {1}));
    OpenedDocument document(builder);

    LineCapture list;
    ListPackets(document.doc, list.handle(), DUMP_HEX);
    EXPECT_EQ(list.lines(), (Lines{" 0) index information", " 1) Document Height", " 2) deleted packet",
                                   " 3) available entry", " 4) "}));
    EXPECT_EQ(list.itemData(), (std::vector<DWORD>(5, 0)));

    list.clear();
    ListPackets(document.doc, list.handle(), DUMP_FORMATTED);
    EXPECT_EQ(list.lines()[0], " 0) index information") << "listing again names the header the same";
}

TEST_F(PacketList, AnIndexOfCountOneListsOnlyItsHeaderAndIdsUseTwoHexColumns)
{
    DocumentBuilder builder;
    builder.storedIndexCount = 1;
    builder.addPacket(Packet(0x01));
    OpenedDocument single(builder);
    LineCapture list;
    ListPackets(single.doc, list.handle(), DUMP_HEX);
    EXPECT_EQ(list.lines(), Lines{" 0) index information"});

    DocumentBuilder many;
    for (int i = 0; i < 0x100; ++i)
        many.addPacket(Packet(0x30));
    OpenedDocument large(many);
    list.clear();
    ListPackets(large.doc, list.handle(), DUMP_HEX);
    const Lines lines = list.lines();
    ASSERT_EQ(lines.size(), 0x101u);
    EXPECT_EQ(lines[0x1A], "1a) Style Data");
    EXPECT_EQ(lines[0x100], "100) Style Data");
}

TEST_F(PacketList, TheIndexHeaderShowsItsBytesInHexAndItsCountFormatted)
{
    DocumentBuilder builder;
    builder.indexType = 0x07;
    builder.addPacket(Packet(0x01, {1}));
    builder.addPacket(Packet(0x01, {2}));
    OpenedDocument document(builder);

    // The stored u32 at 10 is 0; the header's hex shows the index offset there.
    EXPECT_EQ(Details(document.doc, 0, DUMP_HEX),
              (Lines{"Header Information", "02 07 03 00 00 00 00 00  00 00 10 00 00 00" + std::string(9, ' ') + "..............",
                     " "}));
    EXPECT_EQ(Details(document.doc, 0, DUMP_FORMATTED),
              (Lines{"Header Information", "type=0x07 (index information)", "Total # of packets= 0x0003"}));
}

TEST_F(PacketList, APacketsDetailsInFormattedModeNameItsFieldsAndLinkItsChildren)
{
    DocumentBuilder builder;
    builder.addPacket(Packet(0x30, {9}));
    PacketSpec parent = Packet(NO_DUMPER, {3, 0, 1, 0, 0, 0, 9, 0, 0xAA, 0xBB}, PKT_HAS_CHILD | PKT_MIN_USE);
    parent.useCount = 2;
    parent.hiddenCount = 1;
    builder.addPacket(parent);
    OpenedDocument document(builder);

    const Lines lines = Details(document.doc, 2, DUMP_FORMATTED);
    const Lines expected = {
        "Header Information",
        "flags=0x09 ( has child, min use=1 )",
        "type=0x31 (Outline Style)",
        "use cnt=0x0002 hide cnt=0x0001",
        "size=0x0000000A  offset=0x0000003B",
        " ",
        "Packet Information",
        "  # of child ID's: 0x0003",
        "    ID of child 0: 0x0001 (Style Data)",
        "    ID of child 1: 0x0000",
        "    ID of child 2: 0x0009",
        " ",
        " ",
        FALLBACK,
        "AA BB" + std::string(46, ' ') + "\xAA\xBB",
        " ",
    };
    EXPECT_EQ(lines, expected);
    const std::vector<DWORD> data = details.itemData();
    ASSERT_EQ(data.size(), expected.size());
    EXPECT_EQ(data[8], 1 | LINE_LINK);
    EXPECT_EQ(data[9], 0 | LINE_LINK) << "a child id of 0 is a link line too";
    EXPECT_EQ(data[10], 9 | LINE_LINK);
    EXPECT_EQ(data[7], 0u);
}

TEST_F(PacketList, FlagsAreNamedInTheirOrder)
{
    DocumentBuilder builder;
    builder.addPacket(Packet(0x01, {}, 0xFE));
    OpenedDocument document(builder);
    const Lines lines = Details(document.doc, 1, DUMP_FORMATTED);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "flags=0xFE ( map text, max valid=1, min use=1 )");
    EXPECT_EQ(lines[7], "No Child Packets");
}

TEST_F(PacketList, APacketsDetailsInHexModeAreItsEntryAndItsData)
{
    DocumentBuilder builder;
    builder.addPacket(Packet(0x01, Letters(18)));
    OpenedDocument document(builder);
    const Lines lines = Details(document.doc, 1, DUMP_HEX);
    const Lines expected = {
        "Header Information",
        "00 01 00 00 00 00 12 00  00 00 2C 00 00 00" + std::string(9, ' ') + "..........,...",
        " ",
        "Packet Information",
        "41 42 43 44 45 46 47 48  49 4A 4B 4C 4D 4E 4F 50   ABCDEFGHIJKLMNOP",
        "51 52" + std::string(46, ' ') + "QR",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(PacketList, APacketOfMoreThan10000BytesShowsOnlyItsFirst256)
{
    for (size_t size : {size_t(10000), size_t(10001)}) {
        DocumentBuilder builder;
        builder.addPacket(Packet(NO_DUMPER, Letters(size)));
        OpenedDocument document(builder);
        const Lines lines = Details(document.doc, 1, DUMP_FORMATTED);
        if (size == 10000) {
            ASSERT_EQ(lines.size(), 7u + 2 + 2 + 64 + 1) << "the fallback shows 1024 of the 10000 bytes";
            EXPECT_EQ(lines[7], "No Child Packets");
            EXPECT_EQ(lines[10], FALLBACK);
        } else {
            ASSERT_EQ(lines.size(), 7u + 1 + 2 + 16 + 1);
            EXPECT_EQ(lines[7], "ERROR, packet not displayed, greater that 10K");
            EXPECT_EQ(lines[8], " ");
            EXPECT_EQ(lines[9], "Following is first 256 bytes");
            EXPECT_EQ(lines[10].substr(0, 8), "41 42 43");
            EXPECT_EQ(lines[26], " ");
        }
    }
}

TEST_F(PacketList, TypesWithoutADumperShowTheBytesBehindTheChildListInHex)
{
    for (BYTE type : {NO_DUMPER, HIGH_TYPE}) {
        DocumentBuilder builder;
        builder.addPacket(Packet(type, {1, 0, 0, 0, 0x41, 0x42}, PKT_HAS_CHILD));
        OpenedDocument document(builder);
        const Lines lines = Details(document.doc, 1, DUMP_FORMATTED);
        ASSERT_EQ(lines.size(), 14u) << unsigned(type);
        EXPECT_EQ(lines[9], " ");
        EXPECT_EQ(lines[10], " ");
        EXPECT_EQ(lines[11], FALLBACK);
        EXPECT_EQ(lines[12], "41 42" + std::string(46, ' ') + "AB") << unsigned(type);
    }
}

TEST_F(PacketList, TheFallbackShowsAtMost1024BytesAndTheCursorMovesOverAll)
{
    DocumentBuilder builder;
    builder.addPacket(Packet(NO_DUMPER, Letters(2000)));
    OpenedDocument document(builder);
    const Lines lines = Details(document.doc, 1, DUMP_FORMATTED);
    ASSERT_EQ(lines.size(), 7u + 2 + 2 + 64 + 1);
    EXPECT_EQ(lines[11].substr(0, 2), "41");
    const Bytes data = Letters(2000);
    EXPECT_EQ(lines[74].substr(51), std::string(data.begin() + 1008, data.begin() + 1024));
    EXPECT_EQ(g_cursor.pos, 2000u);
}

TEST_F(PacketList, TitledHexOfNothingIsTheTitleBetweenTwoBlankLines)
{
    LineCapture list;
    g_hDetailList = list.handle();
    const BYTE bytes[] = {1, 2};
    SetCursor(bytes, 0, sizeof bytes);
    DumpTitledHex("Title", 0);
    EXPECT_EQ(list.lines(), (Lines{" ", "Title", " "}));
    DumpTitledHex("More than there is", 10);
    EXPECT_EQ(list.lines().size(), 7u);
    EXPECT_EQ(CursorRemaining(), 0u);
}

TEST_F(PacketList, SelectorMinusTwoWritesOnlyTheIndexErrors)
{
    DocumentBuilder builder;
    builder.addPacket(Packet(0x01, {1}));
    OpenedDocument document(builder);
    LineCapture list;
    EXPECT_EQ(DumpPacketList(document.doc, list.handle(), -2, TRUE, DUMP_FORMATTED), 0);
    EXPECT_TRUE(list.lines().empty());

    DocumentBuilder none;
    none.withIndex = false;
    OpenedDocument noIndex(none);
    EXPECT_EQ(DumpPacketList(noIndex.doc, list.handle(), -2, TRUE, DUMP_FORMATTED), 1);
    EXPECT_EQ(list.lines(), Lines{"No Index in this file"});
}

TEST_F(PacketList, NoSelectionShowsNoDetails)
{
    DocumentBuilder builder;
    builder.addPacket(Packet(0x01, {1}));
    OpenedDocument document(builder);
    EXPECT_TRUE(Details(document.doc, -1, DUMP_FORMATTED).empty());
    EXPECT_TRUE(Details(document.doc, -1, DUMP_HEX).empty());
    EXPECT_TRUE(Details(document.doc, 2, DUMP_FORMATTED).empty()) << "an id past the index shows nothing";
}

struct DamageCase
{
    const char* what;
    PacketSpec packet;
    Lines expectedTail;  // from "Packet Information" on
};

TEST_F(PacketList, DamagedPacketsShowWhatTheFileHoldsAndNoMore)
{
    PacketSpec hostileChildren = Packet(NO_DUMPER, {0xFF, 0xFF, 2, 0}, PKT_HAS_CHILD);
    PacketSpec pastTheEnd = Packet(NO_DUMPER, {0x41, 0x42});
    pastTheEnd.storedOffset = 0x100000;
    PacketSpec negativeOffset = Packet(NO_DUMPER, {0x41, 0x42});
    negativeOffset.storedOffset = 0xFFFFFFF0;
    PacketSpec sizePastTheEnd = Packet(NO_DUMPER, {0x41, 0x42});
    sizePastTheEnd.storedSize = 5000;
    PacketSpec oddChildList = Packet(NO_DUMPER, {2, 0, 1, 0, 7}, PKT_HAS_CHILD);

    const DamageCase cases[] = {
        {"child count 65535 in a 4-byte packet", hostileChildren,
         {"Packet Information", "  # of child ID's: 0xFFFF", "    ID of child 0: 0x0002 (Outline Style)", " ", " ",
          FALLBACK, " "}},
        {"offset past the end of the file", pastTheEnd, {"Packet Information", "No Child Packets", " ", " ", FALLBACK, " "}},
        {"offset beyond 2 GB", negativeOffset, {"Packet Information", "No Child Packets", " ", " ", FALLBACK, " "}},
        {"size past the end of the file", sizePastTheEnd,
         {"Packet Information", "No Child Packets", " ", " ", FALLBACK, "41 42" + std::string(46, ' ') + "AB", " "}},
        {"child list cut inside an id", oddChildList,
         {"Packet Information", "  # of child ID's: 0x0002", "    ID of child 0: 0x0001 (Style Data)", " ", " ",
          FALLBACK, "07" + std::string(49, ' ') + ".", " "}},
    };
    for (const DamageCase& c : cases) {
        DocumentBuilder builder;
        builder.addPacket(Packet(0x30, Letters(40)));  // its bytes must not show through
        builder.addPacket(c.packet);
        OpenedDocument document(builder);
        Details(document.doc, 1, DUMP_FORMATTED);
        const Lines lines = Details(document.doc, 2, DUMP_FORMATTED);
        ASSERT_GE(lines.size(), 6u) << c.what;
        EXPECT_EQ(Lines(lines.begin() + 6, lines.end()), c.expectedTail) << c.what;
    }
}
}
