/*
 * Walks document areas code by code in three ways: a list, a detail of the code at one offset, and
 * a recount that tallies packet references and writes nothing but errors. The item data of a list
 * line is the file offset of its code, plus a flag inside invalid text, and the detail call takes
 * it to find the code again. The error lines that end a walk carry 0. A recount gives 1 for a
 * damaged area and 0 for one walked to its end.
 */
#include "inspector/docformat/document_walker.h"

#include "inspector/docformat/corruption_recount.h"
#include "inspector/docformat/decoder_state.h"
#include "inspector/docformat/document_open.h"
#include "inspector/seam/doc_file.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "tests/support/temp_file.h"
#include "every_code_document.h"
#include "walk_fixture.h"

#include <string>

namespace {
using DocumentWalker = WalkTest;
using Lines = std::vector<std::string>;
using Data = std::vector<DWORD>;

// This line does not end a walk: it carries the zero's own offset, and the walk goes on behind it.
const char STRAY_ZERO[] = "Single Byte function: 0x00, (document may be corrupt)";

// D1 00: "Top Margin Set", eight bytes with an empty body.
Bytes TopMargin()
{
    return Function(0xD1, 0x00, {0x00});
}

struct ListCase
{
    const char* what;
    Bytes area;
    Lines lines;
    // File offsets, one for each line. The area starts at 16, right behind the header.
    Data itemData;
};

TEST_F(DocumentWalker, ListsEveryClassWithTheOffsetOfWhatALineShows)
{
    // A list line shows 71 characters of a run at most; the rest is left out, not put on a second
    // line.
    const std::string hundred(100, 'x');
    // A run of text is listed when it ends. In ab 00 cd the zero at 18 is therefore listed before
    // the run that began at 16. Codes without a line still move the offset on: 4 bytes of F0 and 5
    // of F9 put the z at 16 + 9 = 25.
    const ListCase cases[] = {
        {"text, a single-byte code, text", Area("Ab\x20" "c"),
         {"Text:'Ab'", "Single byte Code 0x20   Mapped at Pos: 32\n", "Text:'c'"}, {16, 18, 19}},
        {"a run of 100 shows its first 71", Area(hundred), {"Text:'" + hundred.substr(0, 71) + "'"}, {16}},
        {"0x80 reads as a space", Area("a\x80" "b"), {"Text:'a b'"}, {16}},
        {"a zero inside a run comes first, the run goes on", Area("ab\0cd"),
         {STRAY_ZERO, "Text:'abcd'"}, {18, 16}},
        {"0xFF is passed over inside a run", Area("a\xFF" "b"), {"Text:'ab'"}, {16}},
        {"single-byte functions by name", Area("\x81\xA7\x9F\xA0\xCF"),
         {"Hard Space", "Undefined or New bytecode", "international", "international", "Soft EOL"},
         {16, 17, 18, 19, 20}},
        {"fixed-length codes other than 0xF1 list nothing", Area("\xF0\x41\x42\xF0\xF9\x01\x02\x03\xF9z"),
         {"Text:'z'"}, {25}},
        {"a variable-length function by name, then on", Area("a") + TopMargin() + Area("b"),
         {"Text:'a'", "Top Margin Set", "Text:'b'"}, {16, 17, 25}},
        {"a fixed-length code in the last bytes ends the walk", Area("a\xF2\x00\xF2"), {"Text:'a'"}, {16}},
        {"a function of the largest size, 3000 bytes", Area("a") + Function(0xD1, 0x00, Bytes(2993, 0)) + Area("b"),
         {"Text:'a'", "Top Margin Set", "Text:'b'"}, {16, 17, 17 + 3000}},
    };
    for (const ListCase& c : cases) {
        OpenArea(c.area);
        Listing listing = List();
        EXPECT_EQ(listing.lines, c.lines) << c.what;
        EXPECT_EQ(listing.itemData, c.itemData) << c.what;
    }
}

struct DamageCase
{
    const char* what;
    Bytes area;
    Lines lines;  // as listed; error lines carry item data 0
};

TEST_F(DocumentWalker, DamageEndsTheWalkWithItsErrorLines)
{
    // TopMargin gives D1 00 08 00 00 08 00 D1. The size stands at byte 2 and again at byte 5, and
    // the group byte stands at both ends.
    Bytes wrongGroup = TopMargin();
    wrongGroup.back() = 0xD2;
    Bytes wrongSize = TopMargin();
    wrongSize[5] = 0x09;
    // A bad trailer or a size that is too small is found after the function's name is listed, so
    // the name precedes the error lines. A function that runs past the file or is longer than 3000
    // bytes gets no name. Its message gives the function's own offset, 0x11 after one character of
    // text. For a fixed-length code the message gives the start plus the length instead: 17 + 3 =
    // 0x14.
    const DamageCase cases[] = {
        {"trailing group byte differs", wrongGroup + Area("after"),
         {"Top Margin Set", "Document corrupt", "\nOFFSET: 0x  10   ", "Function: D100    Size 0008\n"}},
        {"trailing size differs", Area("a") + wrongSize,
         {"Text:'a'", "Top Margin Set", "Document corrupt", "\nOFFSET: 0x  11   ", "Function: D100    Size 0008\n"}},
        {"size 0", Area("\xD1\x00\x00\x00" "after"),
         {"Top Margin Set", "Document corrupt", "\nOFFSET: 0x  10   ", "Function: D100    Size 0000\n"}},
        {"size below its own header", Area("\xD1\x00\x03\x00" "after"),
         {"Top Margin Set", "Document corrupt", "\nOFFSET: 0x  10   ", "Function: D100    Size 0003\n"}},
        {"function runs past the end of the file", Area("a\xD1\x00\x20\x00\x00\x08\x00"),
         {"Text:'a'", "\nERROR.  File is corrupt at offset 0x00000011\n\n"}},
        {"function of 4000 bytes", Area("\xD1\x00\xA0\x0F") + Bytes(4000, 'x'),
         {"\nERROR.  File is corrupt at offset 0x00000010\n\n"}},
        {"well-framed function of 3001 bytes", Function(0xD1, 0x00, Bytes(2994, 0)) + Area("after"),
         {"\nERROR.  File is corrupt at offset 0x00000010\n\n"}},
        {"function header cut off", Area("a\xD1\x00"), {"Text:'a'", "\nERROR.  File is corrupt at offset 0x00000011\n\n"}},
        {"fixed-length code cut off", Area("a\xF2\x00"), {"Text:'a'", "File is Corrupt at offset 0x14"}},
        {"fixed-length code ends in another byte", Area("\xF2\x00\xF3" "after"), {"File is Corrupt at offset 0x13"}},
    };
    for (const DamageCase& c : cases) {
        OpenArea(c.area);
        Listing listing = List();
        EXPECT_EQ(listing.lines, c.lines) << c.what;
        ASSERT_EQ(listing.itemData.size(), c.lines.size()) << c.what;
        for (size_t i = 0; i < c.lines.size(); ++i) {
            // Text and function lines from before the damage keep their offsets; the rest must not
            // point anywhere.
            if (c.lines[i].rfind("Text:", 0) != 0 && c.lines[i] != "Top Margin Set") {
                EXPECT_EQ(listing.itemData[i], 0u) << c.what << ": line " << i;
            }
        }

        std::vector<PacketCount> tally;
        Listing recount = Recount(tally);
        EXPECT_EQ(recount.result, 1) << c.what;
    }
}

TEST_F(DocumentWalker, TheRecountWritesNothingButItsFailures)
{
    Bytes wrongGroup = TopMargin();
    wrongGroup.back() = 0xD2;
    // 4 + 8 + 5 + 1 bytes stand before the damaged function, so it starts at 16 + 18 = 34, the
    // 0x22 in the message.
    OpenArea(Area("Ab\x20\x81") + TopMargin() + Area("\xF1\x00\x01\x00\xF1" "c") + wrongGroup);
    std::vector<PacketCount> tally;
    Listing recount = Recount(tally);
    EXPECT_EQ(recount.lines,
              (Lines{"Document corrupt", "\nOFFSET: 0x  22   ", "Function: D100    Size 0008\n"}));
    EXPECT_EQ(recount.result, 1);

    OpenArea(Area("Ab\x20\x81") + TopMargin());
    recount = Recount(tally);
    EXPECT_TRUE(recount.lines.empty());
    EXPECT_EQ(recount.result, 0);
}

struct DetailCase
{
    const char* what;
    Bytes area;
    DWORD itemData;
    DumpMode mode;
    Lines lines;
};

TEST_F(DocumentWalker, DetailDumpsTheOneCodeAtTheLinesOffset)
{
    const std::string hundred = std::string(71, 'x') + std::string(29, 'y');
    const std::string seventyOne(71, 'z');
    // A detail piece ends after 71 characters and the end of the run closes one more, which is
    // empty when the length is exactly 71. In hex the 3 bytes take 9 of the 51 columns before the
    // characters, hence 42 blanks. Offset 19 is 16 + 3, the first byte behind the zero in ab 00
    // cd.
    const DetailCase cases[] = {
        {"a long run, 71 to a line", Area(hundred + "\x20"), 16, DUMP_FORMATTED,
         {"'" + std::string(71, 'x') + "'", "'" + std::string(29, 'y') + "'"}},
        {"a run of exactly 71 ends with an empty piece", Area(seventyOne + "\x81"), 16, DUMP_FORMATTED,
         {"'" + seventyOne + "'", "''"}},
        {"a run at the end of the file", Area("Ab"), 16, DUMP_FORMATTED, {"'Ab'"}},
        {"0x80 as a space", Area("a\x80" "b\x20"), 16, DUMP_FORMATTED, {"'a b'"}},
        {"the run in hex keeps 0x80", Area("A\x80" "b\x20"), 16, DUMP_HEX,
         {std::string("41 80 62 ") + std::string(42, ' ') + "A\x80" "b"}},
        {"a zero inside the run is all the detail shows", Area("ab\0cd"), 16, DUMP_FORMATTED,
         {"0x00, (document may be corrupt)"}},
        {"the part of a run after a stray zero", Area("ab\0cd"), 19, DUMP_FORMATTED, {"'cd'"}},
        {"a stray zero", Area("a\0"), 17, DUMP_FORMATTED, {"0x00, (document may be corrupt)"}},
        {"a single-byte code", Area("a\x20"), 17, DUMP_FORMATTED, {"Single byte Code 0x20   Mapped at Pos: 32\n"}},
        {"a single-byte function", Area("a\x81"), 17, DUMP_FORMATTED, {"Single Byte Code: 0x81"}},
        {"a fixed-length code other than 0xF1 shows nothing", Area("\xF2\x00\xF2"), 16, DUMP_FORMATTED, {}},
        {"the invalid-text flag is not part of the offset", Area("a\x81"), 17 | LINE_INVALID_TEXT, DUMP_FORMATTED,
         {"Single Byte Code: 0x81"}},
        {"item data 0 walks the whole area in list mode", Area("Ab\x20"), 0, DUMP_FORMATTED,
         {"Text:'Ab'", "Single byte Code 0x20   Mapped at Pos: 32\n"}},
    };
    for (const DetailCase& c : cases) {
        OpenArea(c.area);
        Listing detail = Detail(c.itemData, c.mode);
        EXPECT_EQ(detail.lines, c.lines) << c.what;
        EXPECT_EQ(detail.result, 0) << c.what;
    }
}

// Codes that straddle the 3000-byte chunk a function must fit in, or the
// walker's read window, are listed once, at their own offset.
TEST_F(DocumentWalker, CodesAcrossReadEdgesAreListedOnceAtTheirOffset)
{
    // With 2995 the function takes area bytes 2995 to 3002 and crosses the 3000 mark; with 65533
    // it crosses 65536. For 2995 the file offsets are 3011 for the function, 3019 for the second
    // run and 3019 + 2995 + 3 = 6017 for the z.
    const size_t paddings[] = {2995, 2998, 65530, 65533, 65535, 65536, 2 * 65536 - 5};
    for (size_t padding : paddings) {
        // This code lists nothing but takes 3 bytes, which the offset of the z must include.
        Bytes marker = {0xF2, 0x07, 0xF2};
        OpenArea(Bytes(padding, 'p') + TopMargin() + Bytes(padding, 'q') + marker + Area("z"));
        Listing listing = List();
        const std::string p71(71, 'p'), q71(71, 'q');
        EXPECT_EQ(listing.lines, (Lines{"Text:'" + p71 + "'", "Top Margin Set", "Text:'" + q71 + "'", "Text:'z'"}))
            << padding;
        DWORD function = AREA_START + static_cast<DWORD>(padding);
        EXPECT_EQ(listing.itemData, (Data{AREA_START, function, function + 8, function + 8 + DWORD(padding) + 3}))
            << padding;

        Listing detail = Detail(function, DUMP_HEX);
        ASSERT_EQ(detail.lines.size(), 1u) << padding;
        // Eight bytes of two digits with seven blanks between them are 23 characters.
        EXPECT_EQ(detail.lines[0].substr(0, 23), "D1 00 08 00 00 08 00 D1") << padding;
    }
}

TEST_F(DocumentWalker, AFixedLengthCodeAcrossTheWindowEdgeIsListedOnce)
{
    // At 65532 the 5 bytes of the code run up to area byte 65536 and so cross the edge; at 65536
    // the code begins right on it.
    for (size_t padding : {65532, 65533, 65535, 65536}) {
        OpenArea(Bytes(padding, 'p') + Bytes{0xF1, 0x02, 0x01, 0x00, 0xF1} + Area("z"));
        Listing listing = List();
        EXPECT_EQ(listing.lines, (Lines{"Text:'" + std::string(71, 'p') + "'", "FixedLen code: F1 02 0001 F1  Level: 1",
                                        "Text:'z'"}))
            << padding;
        DWORD marker = AREA_START + static_cast<DWORD>(padding);
        // A second byte of 0x02 neither opens nor closes invalid text, so the z behind it carries
        // no flag.
        EXPECT_EQ(listing.itemData, (Data{AREA_START, marker, marker + 5})) << padding;
    }
}

TEST_F(DocumentWalker, EveryClassInOneDocument)
{
    Bytes file = EveryClassDocument();
    const DWORD area = static_cast<DWORD>(file.size() - EveryClass().size());
    OpenBytes(file);
    Listing listing = List();
    EXPECT_EQ(listing.lines,
              (Lines{STRAY_ZERO, "Text:'Ab c'", "Single byte Code 0x20   Mapped at Pos: 32\n", "Hard Space",
                     "FixedLen code: F1 00 0001 F1  Level: 1", "Font Face Change", "Text:'hidden'",
                     "FixedLen code: F1 01 0001 F1  Level: 1", "Table Cell", "Left Tab", "Text:'end'"}));
    const DWORD invalid = LINE_INVALID_TEXT;
    Data offsets;
    // Subtracting the area start makes the offsets relative and leaves the flag bit in place.
    for (DWORD itemData : listing.itemData)
        offsets.push_back(itemData - area);
    // Both markers are flagged themselves: the flag is on from the opening one at 12 to the
    // closing one at 40. The table cell at 45, right behind the 5 bytes of the closing marker, is
    // free of it.
    EXPECT_EQ(offsets, (Data{4, 0, 5, 6, 12 | invalid, 17 | invalid, 34 | invalid, 40 | invalid, 45, 63, 86}));

    std::vector<PacketCount> tally;
    Listing recount = Recount(tally);
    EXPECT_EQ(recount.lines, Lines{"Error Subfunction 0x8A is reserved"});
    // A reserved subfunction is written as an error but does not stop the walk, so the result is
    // still 0.
    EXPECT_EQ(recount.result, 0);
    // The tally is indexed by packet ID, which starts at 1, so two packets need three entries.
    ASSERT_EQ(tally.size(), 3u);
    EXPECT_EQ(tally[1].hidden, 1);
    EXPECT_EQ(tally[2].hidden, 1);
}

// Every code and function the decoder knows, each well framed: the list
// reaches the area's end with no error line, and the recount steps over
// every function to find each reference the index counts.
TEST_F(DocumentWalker, EveryKnownCodeIsWalkedToTheEndOfTheArea)
{
    OpenBytes(EveryCodeDocument());
    Listing listing = List();
    ASSERT_FALSE(listing.lines.empty());
    EXPECT_EQ(listing.lines.back(), "Text:'end'");
    for (const std::string& line : listing.lines) {
        // The stray zero line itself says corrupt, so it is left out. The search text lacks the
        // first letter to match Corrupt and corrupt alike.
        if (line != STRAY_ZERO) {
            EXPECT_EQ(line.find("orrupt"), std::string::npos) << line;
        }
    }

    // The stored counts agree with the recount only if no reference is skipped or counted twice.
    LineCapture corruption;
    CheckDocumentCorruption(m_doc, corruption.handle());
    EXPECT_EQ(corruption.lines(), Lines{"Document is OK"});
}

TEST_F(DocumentWalker, AFailedSeekToTheAreaIsReported)
{
    PrefixHeader header = StandardHeader();
    // As a signed 32-bit offset this is negative, so the seek to the area fails.
    header.docOffset = 0x80000000u;
    OpenBytes(HeaderBytes(header));
    Listing listing = List();
    EXPECT_EQ(listing.lines, Lines{"Seek to beginning of Document failed."});
}

TEST_F(DocumentWalker, AnEmptyAreaListsNothing)
{
    OpenArea({});
    EXPECT_TRUE(List().lines.empty());
    std::vector<PacketCount> tally;
    EXPECT_EQ(Recount(tally).result, 0);
}

// The user's second walk of a file, or the walk of the next file, after a
// walk that ended inside invalid text: both start outside it.
TEST_F(DocumentWalker, AWalkEndingInsideInvalidTextLeavesTheNextWalkClean)
{
    TempFile unterminated;
    unterminated.write(HeaderBytes(StandardHeader()) + Area("Ab\xF1\x00\x01\x00\xF1" "hidden"));
    DocumentBuilder referring;
    // The stored use is 1 and hidden 0. If the state of the earlier walk leaked into this one, the
    // reference would be counted as hidden and both numbers would differ.
    referring.addPacket(CountedPacket(0x01, 1));
    referring.documentArea = ReferringFunction({1}) + Area("z");
    TempFile next;
    next.write(referring.build());

    PrefixHeader header = {};
    DocFile* doc = ::OpenDocument(unterminated.path().c_str(), &header);
    ASSERT_NE(doc, nullptr);
    // Ab takes 16 and 17 and the opening marker 18 to 22, so the hidden text starts at 23, and
    // nothing closes it.
    const Data flagged = {16, 18 | LINE_INVALID_TEXT, 23 | LINE_INVALID_TEXT};
    for (int walk = 1; walk <= 2; ++walk) {
        LineCapture list;
        ListCodes(doc, list.handle(), DUMP_FORMATTED, FILTER_ALL.mask1, FILTER_ALL.mask2);
        EXPECT_EQ(list.lines(), (Lines{"Text:'Ab'", "FixedLen code: F1 00 0001 F1  Level: 1", "Text:'hidden'"}))
            << "walk " << walk;
        EXPECT_EQ(list.itemData(), flagged) << "walk " << walk;
    }
    CloseDocument(doc);

    doc = ::OpenDocument(next.path().c_str(), &header);
    ASSERT_NE(doc, nullptr);
    LineCapture corruption;
    CheckDocumentCorruption(doc, corruption.handle());
    EXPECT_EQ(corruption.lines(), Lines{"Document is OK"}) << "the reference is not counted as hidden";
    LineCapture list;
    ListCodes(doc, list.handle(), DUMP_FORMATTED, FILTER_ALL.mask1, FILTER_ALL.mask2);
    for (DWORD itemData : list.itemData())
        EXPECT_EQ(itemData & LINE_INVALID_TEXT, 0u);
    CloseDocument(doc);
}
}
