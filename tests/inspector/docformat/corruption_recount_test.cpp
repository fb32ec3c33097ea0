/*
 * Builds small documents byte by byte, runs the corruption check on them through a temporary file
 * and compares the listed lines and the number attached to each. The stored use and hidden counts
 * of a packet are set against the references found in the document area, in child lists and in
 * text blocks. The last line gives the verdict, and the cases show which findings turn it to
 * corrupt and which leave it at OK. The cases share one list, so it is emptied before each check.
 */
#include "inspector/docformat/corruption_recount.h"

#include "inspector/docformat/decoder_state.h"

#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "document_fixture.h"
#include "walk_fixture.h"

#include <string>
#include <vector>

namespace {
using Lines = std::vector<std::string>;

// A second byte of 0x00 opens a stretch of invalid text and 0x01 closes it. References between the
// two go into the hidden count instead of the use count.
const Bytes INVALID_TEXT_START = Area("\xF1\x00\x01\x00\xF1");
const Bytes INVALID_TEXT_END = Area("\xF1\x01\x01\x00\xF1");

class CorruptionRecount : public DecoderTest
{
protected:
    // Holds its own vectors, so a Result stays valid when the next check empties the shared list.
    struct Result
    {
        Lines lines;
        // Runs parallel to the lines. A link to a packet is the packet's ID with LINE_LINK set;
        // the verdict carries 0.
        std::vector<DWORD> itemData;
    };

    Result Check(const DocumentBuilder& builder)
    {
        OpenedDocument opened(builder);
        LineCapture& list = Capture();
        list.clear();
        CheckDocumentCorruption(opened.doc, list.handle());
        EXPECT_EQ(g_hCorruptionList, nullptr) << "the check leaves no fallback list behind";
        EXPECT_EQ(g_hDetailList, nullptr);
        return {list.lines(), list.itemData()};
    }

    // One list for all cases: creating list boxes under Wine is slow.
    static LineCapture& Capture()
    {
        static LineCapture capture;
        return capture;
    }
};

// The references {1, 2} and {1} name packet 1 twice and packet 2 once, which equals the stored use
// counts 2 and 1.
TEST_F(CorruptionRecount, ASoundDocumentIsOk)
{
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x01, 2));
    builder.addPacket(CountedPacket(0x55, 1));
    builder.documentArea = Area("Text ") + ReferringFunction({1, 2}) + Area(" more ") + ReferringFunction({1});
    EXPECT_EQ(Check(builder).lines, Lines{"Document is OK"});
}

// Packet 1 is referred to once outside invalid text and once inside, so the recount gives use 1
// and hidden 1 against the stored 1 and 0. Nothing refers to packet 2, so its stored 3 and 1 both
// differ from 0.
TEST_F(CorruptionRecount, StoredCountsThatDifferFromTheRecountAreLinksToThePacket)
{
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x01, 1));
    builder.addPacket(CountedPacket(0x55, 3, 1));
    builder.documentArea = ReferringFunction({1}) + INVALID_TEXT_START + ReferringFunction({1}) + INVALID_TEXT_END;
    Result result = Check(builder);
    EXPECT_EQ(result.lines, (Lines{
        "Prefix ID#0001 Use Packet=1, Calc=1 Hidden Packet=0, Calc=1. Type (Document Height)",
        "Prefix ID#0002 Use Packet=3, Calc=0 Hidden Packet=1, Calc=0. Type (Desired Font)",
        "Document CORRUPT"}));
    EXPECT_EQ(result.itemData, (std::vector<DWORD>{1 | LINE_LINK, 2 | LINE_LINK, 0}));
}

// Stored and recounted use agree at 2 here, yet a line appears, because PKT_MAX1 limits the stored
// count itself to 1.
TEST_F(CorruptionRecount, PacketsUsedAtMostOnceAreCheckedOnTheirStoredCount)
{
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x01, 2, 0, PKT_MAX1));
    builder.documentArea = ReferringFunction({1, 1});
    EXPECT_EQ(Check(builder).lines, (Lines{
        "MAX1 error. Prefix ID#0001  Use=2, Calc=2  Hidden=0, Calc=0. Type (Document Height)",
        "Document CORRUPT"}));
}

// PKT_MIN_USE makes a packet count as used once without any reference. Packet 1 therefore reaches
// 1 by itself and passes one use on to its child, packet 2. Without the flag both stay at 0
// although the child list is the same.
TEST_F(CorruptionRecount, PacketsThatCountThemselvesAlsoCountTheirChildren)
{
    Bytes childList = {0x01, 0x00, 0x02, 0x00};  // one child: packet 2
    DocumentBuilder counted;
    counted.addPacket(CountedPacket(0x07, 1, 0, PKT_HAS_CHILD | PKT_MIN_USE, childList));
    counted.addPacket(CountedPacket(0x16, 1));
    EXPECT_EQ(Check(counted).lines, Lines{"Document is OK"});

    DocumentBuilder uncounted;
    uncounted.addPacket(CountedPacket(0x07, 0, 0, PKT_HAS_CHILD, childList));
    uncounted.addPacket(CountedPacket(0x16, 0));
    EXPECT_EQ(Check(uncounted).lines, Lines{"Document is OK"}) << "children of other packets are not counted";
}

TEST_F(CorruptionRecount, PacketsThatCountThemselvesAlsoCountTheReferencesInTheirText)
{
    // The map: one block, right behind the map's 10 bytes, holding a function
    // that refers to packet 2.
    const Bytes block = ReferringFunction({2});
    ByteWriter text;
    // Block count, offset and size take 2 + 4 + 4 bytes, so offset 10 points at the first byte
    // behind the map.
    text.u16(1).u32(10).u32(static_cast<uint32_t>(block.size())).raw(block);
    auto document = [&](WORD storedUse) {
        DocumentBuilder builder;
        builder.addPacket(CountedPacket(0x08, 1, 0, PKT_MAP_TEXT | PKT_MIN_USE, text.bytes));
        builder.addPacket(CountedPacket(0x55, storedUse));
        return builder;
    };
    EXPECT_EQ(Check(document(1)).lines, Lines{"Document is OK"});
    Result miscounted = Check(document(0));
    EXPECT_EQ(miscounted.lines,
              (Lines{"Prefix ID#0002 Use Packet=0, Calc=1 Hidden Packet=0, Calc=0. Type (Desired Font)",
                     "Document CORRUPT"}));
    EXPECT_EQ(miscounted.itemData[0], 2 | LINE_LINK);
}

TEST_F(CorruptionRecount, TheLayoutOfThePrefixAreaIsReportedWithoutMakingItCorrupt)
{
    DocumentBuilder deleted;
    deleted.addPacket(CountedPacket(0x01, 0));
    deleted.addPacket(CountedPacket(0x00, 0, 0, 0, Bytes(0x20, 'x')));
    EXPECT_EQ(Check(deleted).lines, (Lines{"      20 - in 1 deleted packets", "Document is OK"}));

    DocumentBuilder extra;
    extra.addPacket(CountedPacket(0x01, 0));
    // With an empty document area the built size is also the end of the prefix area, so a stored
    // offset 2 higher leaves 2 extra bytes.
    size_t end = extra.build().size();
    extra.storedDocOffset = static_cast<uint32_t>(end + 2);
    EXPECT_EQ(Check(extra).lines, (Lines{"       2 - Extra bytes in prefix area", "Document is OK"}));

    DocumentBuilder overlap;
    overlap.addPacket(CountedPacket(0x01, 0, 0, 0, Area("plain text")));
    // The longer packet ends at end + 6 while the area is said to start at end + 4, which gives
    // the overlap of 2.
    overlap.storedDocOffset = static_cast<uint32_t>(end + 4);  // the packet is 6 bytes longer
    EXPECT_EQ(Check(overlap).lines, (Lines{"       2 - ERROR Prefix Data Overlap.", "Document is OK"}));
}

TEST_F(CorruptionRecount, IndexesWithoutPacketsCompareNothing)
{
    DocumentBuilder headerOnly;
    EXPECT_EQ(Check(headerOnly).lines, Lines{"Document is OK"});

    DocumentBuilder noIndex;
    noIndex.withIndex = false;
    noIndex.documentArea = Area("text");
    EXPECT_EQ(Check(noIndex).lines, (Lines{"No Index in this file", "Document is OK"}))
        << "the index message shows once, not again from the quiet packet pass";
}

TEST_F(CorruptionRecount, ABookmarkNameTooLongMakesTheDocumentCorrupt)
{
    ByteWriter bookmark;
    bookmark.u16(0).u8(0).u8(0).wide(std::string(40, 'b'));
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x09, 0, 0, 0, bookmark.bytes));
    Result result = Check(builder);
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[0], "ERROR. Prefix ID 0x01. Bookmark name is to long.  Used 0x28 (40) LX chars.");
    EXPECT_EQ(result.itemData[0], 1 | LINE_LINK);
    EXPECT_EQ(result.lines[1], "Document CORRUPT");
}

TEST_F(CorruptionRecount, ATextBlockOffsetPastThePacketIsReportedWithoutMakingItCorrupt)
{
    ByteWriter text;
    text.u16(1).u32(0x100).u32(4);
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x08, 0, 0, 0, text.bytes));
    Result result = Check(builder);
    EXPECT_EQ(result.lines,
              (Lines{"ERROR. Prefix ID 0x01. 1st Text block offset beyond prefix size", "Document is OK"}));
    EXPECT_EQ(result.itemData[0], 1 | LINE_LINK);
}

TEST_F(CorruptionRecount, ADocumentAreaThatBreaksOffIsNeverOk)
{
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x01, 0));
    // 7 frame bytes and 6 body bytes make 13. Cutting 4 takes the 3-byte trailer and the last body
    // byte, so the stated size runs past the end of the file.
    Bytes cut = Function(0xD4, 0x1A, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    cut.resize(cut.size() - 4);  // the function's trailer is missing
    builder.documentArea = Area("text") + cut;
    Result result = Check(builder);
    ASSERT_FALSE(result.lines.empty());
    EXPECT_EQ(result.lines.back(), "Document CORRUPT");
}
}
