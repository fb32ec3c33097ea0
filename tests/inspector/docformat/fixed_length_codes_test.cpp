/*
 * Checks how a walk over an area handles fixed-length codes, above all the 0xF1 markers that open
 * and close invalid text. Marker builds the bytes of one marker and MarkerLine the text expected
 * for it; OpenArea takes the bytes, and List or Detail returns lines with their item data. The
 * open level is kept in g_invalidTextLevel and survives from one walk to the next, so a walk can
 * begin inside invalid text unless it is zeroed.
 */
#include "inspector/docformat/fixed_length_codes.h"

#include "inspector/docformat/decoder_state.h"
#include "walk_fixture.h"

#include <string>

namespace {
using FixedLengthCodes = WalkTest;

// A length counts the framing byte at both ends: 0xF1 has 5 for code, kind, two level bytes and
// the code again. 0xEF and 0xFF lie just outside the framed codes and give 0.
TEST_F(FixedLengthCodes, LengthsByCode)
{
    const std::pair<BYTE, WORD> lengths[] = {
        {0xF0, 4}, {0xF1, 5}, {0xF2, 3}, {0xF5, 3}, {0xF6, 4}, {0xF8, 4}, {0xF9, 5},
        {0xFA, 5}, {0xFB, 6}, {0xFC, 6}, {0xFD, 8}, {0xFE, 8}, {0xFF, 0}, {0xEF, 0},
    };
    for (const auto& [code, length] : lengths)
        EXPECT_EQ(FixedLengthCodeSize(code), length) << std::hex << unsigned(code);
}

// The level is stored low byte first, so 0x0102 becomes 02 01.
Bytes Marker(BYTE kind, WORD level)
{
    return {0xF1, kind, static_cast<BYTE>(level & 0xFF), static_cast<BYTE>(level >> 8), 0xF1};
}

std::string MarkerLine(BYTE kind, WORD level)
{
    char line[64];
    std::snprintf(line, sizeof line, "FixedLen code: F1 %02X %04X F1  Level: %u", kind, level, level);
    return line;
}

// A sequence of markers, each followed by the text "t": which of the
// listed lines lie inside invalid text.
struct MarkerCase
{
    const char* what;
    std::vector<std::pair<BYTE, WORD>> markers;
    std::vector<bool> markerInvalid;  // per marker: its own line, then the text line after it
    std::vector<bool> textInvalid;
};

// Start and matching end strike out their own lines too. After starts of level 1 and 2 only level
// 2 is open, so the end of level 1 changes nothing and text is valid again after the end of level
// 2.
TEST_F(FixedLengthCodes, MarkersStrikeOutTheLinesOfInvalidText)
{
    const MarkerCase cases[] = {
        {"start then end", {{0, 1}, {1, 1}}, {true, true}, {true, false}},
        {"an end of another level stays inside", {{0, 1}, {1, 2}}, {true, true}, {true, true}},
        {"a second start replaces the level",
         {{0, 1}, {0, 2}, {1, 1}, {1, 2}},
         {true, true, true, true},
         {true, true, true, false}},
        {"valid-text markers change nothing", {{2, 1}, {3, 1}}, {false, false}, {false, false}},
        {"valid-text markers inside invalid text", {{0, 4}, {2, 4}, {3, 4}, {1, 4}},
         {true, true, true, true},
         {true, true, true, false}},
    };
    for (const MarkerCase& c : cases) {
        // The second case ends with level 1 still open, which would carry over into the next walk.
        g_invalidTextLevel = 0;
        Bytes area;
        std::vector<std::string> lines;
        for (const auto& [kind, level] : c.markers) {
            Bytes marker = Marker(kind, level);
            area.insert(area.end(), marker.begin(), marker.end());
            area.push_back('t');
            area.push_back(0x20);  // ends the run, so every marker has its own text line
            lines.push_back(MarkerLine(kind, level));
            lines.push_back("Text:'t'");
            lines.push_back("Single byte Code 0x20   Mapped at Pos: 32\n");
        }
        OpenArea(area);
        Listing listing = List();
        // The checks below index by position, so a different number of lines has to stop the test
        // here.
        ASSERT_EQ(listing.lines, lines) << c.what;
        for (size_t m = 0; m < c.markers.size(); ++m) {
            // Marker, 't' and space take 5 + 1 + 1 = 7 bytes and give three lines: marker 1 is
            // item 3 at AREA_START + 7, its text item 4 at AREA_START + 12.
            DWORD offset = AREA_START + static_cast<DWORD>(7 * m);
            EXPECT_EQ(listing.itemData[3 * m], offset | (c.markerInvalid[m] ? LINE_INVALID_TEXT : 0))
                << c.what << ": marker " << m;
            EXPECT_EQ(listing.itemData[3 * m + 1], (offset + 5) | (c.textInvalid[m] ? LINE_INVALID_TEXT : 0))
                << c.what << ": text after marker " << m;
        }
    }
}

TEST_F(FixedLengthCodes, InvalidTextIsListedOnlyWithMaskBit31)
{
    // The zero stands before the start marker and so stays listed; both markers, 'b' and its space
    // vanish.
    OpenArea(Bytes{'a', 0x20} + Bytes{0} + Marker(0, 1) + Bytes{'b', 0x20} + Marker(1, 1) + Bytes{'c'});
    Listing listing = List(FILTER_ALL.mask1, 0x7FFFFFFF);
    EXPECT_EQ(listing.lines, (std::vector<std::string>{"Text:'a'", "Single byte Code 0x20   Mapped at Pos: 32\n",
                                                       "Single Byte function: 0x00, (document may be corrupt)",
                                                       "Text:'c'"}));
}

TEST_F(FixedLengthCodes, TheLevelOutlivesAWalk)
{
    g_invalidTextLevel = 0;
    OpenArea(Marker(0, 9));
    List();
    EXPECT_EQ(g_invalidTextLevel, 9);
    // An unpaired end marker of the remembered level strikes out its own line.
    OpenArea(Marker(1, 9) + Bytes{'x'});
    Listing listing = List();
    EXPECT_EQ(listing.itemData, (std::vector<DWORD>{AREA_START | LINE_INVALID_TEXT, AREA_START + 5}));
}

TEST_F(FixedLengthCodes, TheDetailOfAStartMarkerHasNoSuffix)
{
    g_invalidTextLevel = 0;
    OpenArea(Bytes{'a'} + Marker(0, 1) + Bytes{'b'});
    Listing detail = Detail(AREA_START + 1);
    EXPECT_EQ(detail.lines, std::vector<std::string>{MarkerLine(0, 1)});
    EXPECT_EQ(detail.itemData, std::vector<DWORD>{0});
}

TEST_F(FixedLengthCodes, ReferencesInsideInvalidTextAreCountedAsHidden)
{
    DocumentBuilder builder;
    builder.addPacket(Packet(0x25));
    builder.addPacket(Packet(0x25));
    // The fields are flags 0x80, a count of one prefix id, the id low byte first and a data size
    // of 0.
    Bytes reference = Function(0xD4, 0x1A, {0x80, 0x01, 0x01, 0x00, 0x00, 0x00});
    Bytes other = Function(0xD4, 0x1A, {0x80, 0x01, 0x02, 0x00, 0x00, 0x00});
    builder.documentArea = reference + Marker(0, 3) + reference + other + Marker(1, 3) + other;
    OpenDocument(builder);
    std::vector<PacketCount> tally;
    Listing recount = Recount(tally);
    EXPECT_TRUE(recount.lines.empty());
    // Ids index the tally directly, so ids 1 and 2 need three entries. Each id occurs once inside
    // the invalid text and once outside it, id 1 before and id 2 after.
    ASSERT_EQ(tally.size(), 3u);
    EXPECT_EQ(tally[1].use, 1);
    EXPECT_EQ(tally[1].hidden, 1);
    EXPECT_EQ(tally[2].use, 1);
    EXPECT_EQ(tally[2].hidden, 1);
}
}
