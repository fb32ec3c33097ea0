/*
 * Builds small graphics files in memory and compares the text shown for bitmap, object capsule and
 * object image records with the exact lines expected. A capsule record holds a list of items, and
 * the image records after it take them in turn, so a test writes the capsule and then asks for
 * images by record number. The same bytes often go through a detail view, a list run and a
 * corruption run. Capsule items are kept in the global g_capsuleTable, so two tests show records
 * out of order to prove that earlier views do not change later ones.
 */
#include "record_runs.h"

#include "inspector/graphics/bitmap_records.h"
#include "inspector/graphics/embedded_object_records.h"

#include <algorithm>

namespace {
using namespace record_runs;

using BitmapAndObjectRecords = GfxTest;

constexpr WORD HAS_SCALE = 0x0008;

// A capsule over (10, 20)-(110, 70), no transform, with items of the given
// format and flag bytes.
Bytes CapsuleBody(const std::vector<std::pair<BYTE, BYTE>>& items)
{
    ByteWriter w;
    // The leading word is the characterization flags, here zero. The scaled capsule below relies
    // on its being exactly two bytes when it cuts it off.
    w.u16(0).u16(10).u16(20).u16(110).u16(70).u16(static_cast<uint16_t>(items.size()));
    // An item is eight bytes: format, a zero byte, flags, 8 bits per pixel, then horizontal and
    // vertical resolution as words, 300 and 0x258 = 600.
    for (const auto& item : items)
        w.u8(item.first).u8(0).u8(item.second).u8(8).u16(300).u16(0x258);
    return w.bytes;
}

// An object with no PostScript box.
Bytes ImageBody(const Bytes& object)
{
    // The leading word is the byte size of the PostScript box, so zero makes the object bytes
    // start right after it.
    return Concat({Words({0}), object});
}

TEST_F(BitmapAndObjectRecords, BitmapDataNamesItsDepthAndCompression)
{
    // Code 3 gives 4 bits and code 11 gives 64; codes 0 and 12 lie just outside the known ones,
    // which tries both ends of the range.
    EXPECT_STREQ(BitsPerPixelText(3), "4");
    EXPECT_STREQ(BitsPerPixelText(7), "16");
    EXPECT_STREQ(BitsPerPixelText(11), "64");
    EXPECT_STREQ(BitsPerPixelText(0), "??");
    EXPECT_STREQ(BitsPerPixelText(12), "??");

    // Width 16 and height 2 as words, then one byte each for depth format 3 and compression 1. The
    // dump pads its row with zeros after the two data bytes.
    GfxFileBuilder runLength = OneRecord(RECORD_BITMAP_DATA, Concat({Words({16, 2}), {3, 1}, {0xAB, 0xCD}}));
    EXPECT_EQ(FieldLines(runLength, 0),
              (Lines{"  Bitmap Width in Pixels =   10h (   16) ", "  Bitmap Height in Pixels =    2h (    2) ",
                     "  Source Depth Format = 3;", "  Bits per Pixel = 4 ", "  Bitmap Data is LXC Run-Length Encoded ",
                     "0000- ab cd 00 00 00 00 00 00  00 00 00 00 00 00 00 00   ........ ........"}));
    // Depth format 12 and compression 2 are both out of range. Their range lines come ahead of the
    // fields, and the fields are still printed with the values as read.
    GfxFileBuilder unknown = OneRecord(RECORD_BITMAP_DATA, Concat({Words({16, 2}), {12, 2}}));
    EXPECT_EQ(FieldLines(unknown, 0),
              (Lines{"Color Format    ch (   12) is out of range.", "Compression Format    2h (    2) is out of range.",
                     "  Bitmap Width in Pixels =   10h (   16) ", "  Bitmap Height in Pixels =    2h (    2) ",
                     "  Source Depth Format = 12;", "  Bits per Pixel = ?? ",
                     "  Bitmap Data Compression is Unknown:  Compression Format = 2 "}));
    // Lists skip the pixels.
    EXPECT_EQ(ListRun(runLength).lines, Lines{"Bitmap Data: "});
    EXPECT_EQ(CorruptionRun(runLength), Lines{});
}

TEST_F(BitmapAndObjectRecords, BitmapsShowTheirSizeAsReadAndCapsulesAsTransformed)
{
    // Both factors are 0x20000, 2.0 in 16.16, so the corner (110, 70) becomes (220, 140). The area
    // size stays as read: 110 - 10 = 100 by 70 - 20 = 50.
    GfxFileBuilder bitmap = OneRecord(RECORD_BITMAP, Concat({Words({HAS_SCALE}), ByteWriter().u32(0x20000).u32(0x20000).bytes,
                                                      Words({10, 20, 110, 70, 300, 600})}));
    Lines lines = FieldLines(bitmap, 0);
    const Lines bitmapTail = {
        "  Bitmap Area: ",
        "    Before Transformation                     After Transformation ",
        "    ---------------------                     ---------------------- ",
        "    LLeft X:  =    ah (   10)    14h (   20) ",
        "    LLeft Y:  =   14h (   20)    28h (   40) ",
        "    URight X: =   6eh (  110)    dch (  220) ",
        "    URight Y: =   46h (   70)    8ch (  140) ",
        "  Bitmap Area Size: ",
        "    Width (X)   =   64h (  100) ",
        "    Height (Y)  =   32h (   50) ",
        "  Bitmap Resolution: ",
        "    X Resolution =  12ch (  300) ",
        "    Y Resolution =  258h (  600) ",
    };
    // Stepping back further than the vector is long would be undefined, so a short result must end
    // the test here.
    ASSERT_GE(lines.size(), bitmapTail.size());
    EXPECT_EQ(Lines(lines.end() - static_cast<long>(bitmapTail.size()), lines.end()), bitmapTail);

    Bytes capsule = CapsuleBody({{6, 0}});
    // Drops the zero flags word so that the HAS_SCALE word and its two factors can take its place;
    // the area and the item stay as built.
    capsule.erase(capsule.begin(), capsule.begin() + 2);
    GfxFileBuilder scaled = OneRecord(
        RECORD_OBJECT_CAPSULE, Concat({Words({HAS_SCALE}), ByteWriter().u32(0x20000).u32(0x20000).bytes, capsule}));
    lines = FieldLines(scaled, 0);
    // Here the size is taken after the transform: 220 - 20 = 200 and 140 - 40 = 100.
    const Lines capsuleTail = {
        "  Object Capsule Area Size: ",
        "    Width (X)   =   c8h (  200) ",
        "    Height (Y)  =   64h (  100) ",
        "  Number of Object Capsules = 1 ",
    };
    ASSERT_GE(lines.size(), capsuleTail.size());
    EXPECT_EQ(Lines(lines.end() - static_cast<long>(capsuleTail.size()), lines.end()), capsuleTail);
    EXPECT_EQ(g_capsuleTable.size(), 1u);
}

TEST_F(BitmapAndObjectRecords, ImagesTakeTheCapsuleItemsInTurnWhateverIsShownFirst)
{
    GfxFileBuilder file = FileAfterStart(0, IN_VIEW);
    // The flag bytes 0xA4 and 0x48 share no bit and the formats differ, so an image given the
    // wrong item shows it in its format line and its attribute lines.
    file.records.rec(BUTTON, RECORD_OBJECT_CAPSULE, 0, CapsuleBody({{6, 0x80 | 0x20 | 0x04}, {0x82, 0x40 | 0x08}}))
        .rec(BUTTON, RECORD_OBJECT_IMAGE, 0, ImageBody({1, 2, 3}))
        .rec(BUTTON, RECORD_OBJECT_IMAGE, 0, ImageBody({4, 5}));
    const Lines second = {
        "  Object Number = 2",
        "  Object Format = 130  Lexaro 2.0 Graphic",
        "  Object is a bitmap image",
        "  Object is a gray scale image",
        "  Object is for printing only",
        "  Object is internal",
        "  Object Image Bits Per Pixel = 8",
        "  Object Image Horizontal Resolution =  12ch (  300)",
        "  Object Image Vertical Resolution =  258h (  600)",
        "0000- 04 05 00 00 00 00 00 00  00 00 00 00 00 00 00 00   ........ ........",
    };
    const Lines first = {
        "  Object Number = 1",
        "  Object Format = 6  Microsoft Windows 3.0 Bitmap",
        "  Object is a vectored image",
        "  Object is a color image",
        "  Object is for graphic editing applications only",
        "  Object is external",
        "  Object Image Bits Per Pixel = 8",
        "  Object Image Horizontal Resolution =  12ch (  300)",
        "  Object Image Vertical Resolution =  258h (  600)",
        "0000- 01 02 03 00 00 00 00 00  00 00 00 00 00 00 00 00   ........ ........",
    };
    // Records 0 and 1 are the start and the capsule, so record 3 is object 2. It is shown before
    // record 2 and again after it: the item must follow from the image's place in the file, not
    // from the number of images shown so far.
    EXPECT_EQ(FieldLines(file, 3), second);
    EXPECT_EQ(FieldLines(file, 2), first);
    EXPECT_EQ(FieldLines(file, 3), second);
    EXPECT_EQ(CorruptionRun(file), Lines{});
}

TEST_F(BitmapAndObjectRecords, AnImageBeforeTheCapsuleShowsTheSameWhateverWasClickedBefore)
{
    // The capsule has two items but one image after it, so an item could be left over for record 1
    // to pick up.
    GfxFileBuilder file = FileAfterStart(0, IN_VIEW);
    file.records.rec(BUTTON, RECORD_OBJECT_IMAGE, 0, ImageBody({1}))
        .rec(BUTTON, RECORD_OBJECT_CAPSULE, 0, CapsuleBody({{6, 0}, {7, 0}}))
        .rec(BUTTON, RECORD_OBJECT_IMAGE, 0, ImageBody({2}));
    OpenGfx gfx(file.build());
    auto details = [&](size_t record) {
        LineCapture list;
        ShowRecordDetails(gfx.doc(), list.handle(), file.recordOffset(record), DUMP_FORMATTED);
        return list.lines();
    };
    const Lines before = details(1);
    EXPECT_NE(std::find(before.begin(), before.end(), "  No Object Capsule entry for this object."), before.end())
        << ::testing::PrintToString(before);
    // The lines are discarded; the call is made for the decoder state it leaves in the document
    // that stays open.
    details(3);
    EXPECT_EQ(details(1), before);
}

TEST_F(BitmapAndObjectRecords, AnImageWithoutACapsuleItemIsShownAsData)
{
    GfxFileBuilder file = FileAfterStart(0, IN_VIEW);
    file.records.rec(BUTTON, RECORD_OBJECT_CAPSULE, 0, CapsuleBody({{6, 0}}))
        .rec(BUTTON, RECORD_OBJECT_IMAGE, 0, ImageBody({1}))
        .rec(BUTTON, RECORD_OBJECT_IMAGE, 0, ImageBody({2}));
    EXPECT_EQ(FieldLines(file, 3),
              (Lines{"  Object Number = 2", "  No Object Capsule entry for this object.",
                     "0000- 02 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00   ........ ........"}));
    // The message comes once, because the first image found its item.
    EXPECT_EQ(CorruptionRun(file), Lines{"  No Object Capsule entry for this object."});

    // In a file without a capsule, opened after one whose capsule items
    // were taken; a format-2 stream never nests without its item.
    GfxFileBuilder alone = OneRecord(RECORD_OBJECT_IMAGE, ImageBody(GfxRecordStream().rec(BUTTON, RECORD_END, 0, {}).bytes()));
    // The object bytes form a record that could be walked as a nested stream. With no item to give
    // format 2 they are dumped instead.
    EXPECT_EQ(FieldLines(alone, 0),
              (Lines{"  Object Number = 1", "  No Object Capsule entry for this object.",
                     "0000- 02 02 00 00 00 00 00 00  00 00 00 00 00 00 00 00   ........ ........"}));
}

TEST_F(BitmapAndObjectRecords, FormatTwoImagesHoldANestedRecordStream)
{
    // The inner polyline has the vertex (5, 6) and the outer one has none, so finding that vertex
    // line proves that the nested record was decoded.
    GfxRecordStream inner;
    inner.rec(BUTTON, RECORD_START, 0, StartBody(0, {0, 0, 1000, 1000}))
        .rec(BUTTON, RECORD_POLYLINE, 0, Concat({Words({0}), Words({1, 5, 6})}))
        .rec(BUTTON, RECORD_END, 0, {});
    GfxFileBuilder file = FileAfterStart(0, IN_VIEW);
    file.records.rec(BUTTON, RECORD_OBJECT_CAPSULE, 0, CapsuleBody({{2, 0x80}}))
        .rec(BUTTON, RECORD_OBJECT_IMAGE, 0, ImageBody(inner.bytes()))
        .rec(BUTTON, RECORD_POLYLINE, 0, Concat({Words({0}), Words({0})}));
    // Nested lines are indented by two spaces, and the inner end record closes just the nested
    // stream: the outer polyline is still listed after it.
    EXPECT_EQ(ListRun(file).lines, (Lines{"Start LXG Data: ", "Object Capsule: ", "Object Image: ", "  Start LXG Data: ", "  Polyline: ",
                                          "  End LXG Data: ", "Polyline: "}));
    Lines lines = FieldLines(file, 2);
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("  Object Format = 2  Lexaro 2.0 Graphic"));
    EXPECT_TRUE(has("  Start LXG Data: "));
    EXPECT_TRUE(has("        1:        X: =    5h (    5)         Y: =    6h (    6) "));
    EXPECT_TRUE(has("  End LXG Data: "));
    EXPECT_EQ(CorruptionRun(file), Lines{});

    // Nested records are numbered among the others: the jump to record n
    // selects line n of the full list, a nested record's own line too.
    RunLines list = ListRun(file);
    OpenGfx gfx(file.build());
    // Records 3 to 5 are the nested ones, so the outer polyline is record 6 although it is the
    // fourth of its own stream. Line n stands for record n because this list has no range lines.
    for (DWORD record = 0; record < list.itemData.size(); ++record)
        EXPECT_EQ(FindGraphicsRecordOffset(gfx.doc(), record), list.itemData[record]) << list.lines[record];
}

TEST_F(BitmapAndObjectRecords, PostscriptBoxesAreSixteenBytesAndTheirSizeCountsBothEdges)
{
    // The word 16 is the box size. The 16.16 values are stored as left 1, bottom 2, right 5, top
    // 8, but shown with both X edges first. The size adds one whole unit: 5 - 1 + 1 = 5 and 8 - 2
    // + 1 = 7.
    GfxFileBuilder file = FileAfterStart(0, IN_VIEW);
    file.records.rec(BUTTON, RECORD_OBJECT_CAPSULE, 0, CapsuleBody({{25, 0}}))
        .rec(BUTTON, RECORD_OBJECT_IMAGE, 0,
             Concat({Words({16}), ByteWriter().u32(0x10000).u32(0x20000).u32(0x50000).u32(0x80000).bytes, {9}}));
    Lines lines = FieldLines(file, 2);
    const Lines expected = {
        "  Object Number = 1",
        "  Object Format = 25  PostScript",
        "  Postscript Box: ",
        "    Left Edge (X)   = 0001.0000h (i:    1 f:00000) ",
        "    Right Edge (X)  = 0005.0000h (i:    5 f:00000) ",
        "    Bottom Edge (Y) = 0002.0000h (i:    2 f:00000) ",
        "    Top Edge (Y)    = 0008.0000h (i:    8 f:00000) ",
        "  Postscript Box Size: ",
        "    Width (X)   = 0005.0000h (i:    5 f:00000) ",
        "    Height (Y)  = 0007.0000h (i:    7 f:00000) ",
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(lines.back(), "0000- 09 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00   ........ ........");
    EXPECT_EQ(CorruptionRun(file), Lines{});
}
}
