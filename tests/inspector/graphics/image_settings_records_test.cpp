/*
 * Decodes one image, settings, font or text record at a time and compares the exact lines of a
 * detail run, a list run and a corruption run. A detail run shows the fields, a list run mostly
 * just titles, and an empty corruption run proves that the handler used up its record without
 * leaving or overrunning bytes. Start records matter to the rest: they set the coordinate
 * precision and the image extents, which stay in decoder globals for the records after them, so
 * several tests read those globals after a run.
 */
#include "record_runs.h"

#include "inspector/graphics/range_checks.h"

namespace {
using namespace record_runs;
using ImageSettingsRecords = GfxTest;

// Expected first row of a hex dump. A row has 16 places, and the callers write out the zeros and
// dots that fill it when the data is shorter.
std::string HexLine(const std::string& bytes, const std::string& column)
{
    return "0000- " + bytes + "   " + column;
}

TEST_F(ImageSettingsRecords, StartRecordsSetThePrecisionAndTheImageExtents)
{
    GfxFileBuilder single = FileWith(RECORD_START, StartBody(0, {0, 0, 100, 200}, {1, 2, 50, 60}));
    // Coordinates go into StartBody as left, bottom, right, top but are printed as left, right,
    // bottom, top. Sizes are plain differences: 50 - 1 = 49 wide and 60 - 2 = 58 high.
    EXPECT_EQ(DetailRun(single, 0).lines,
              (Lines{"Start LXG Data: ", "Record Length = 17h (23) ", "  Horizontal DPI =   12ch (  300) ",
                     "  Vertical DPI   =   12ch (  300) ", "  Positional Data is Single Precision ",
                     "  ViewPort Extents: ", "    Left Edge (X)   =    0h (    0) ",
                     "    Right Edge (X)  =   64h (  100) ", "    Bottom Edge (Y) =    0h (    0) ",
                     "    Top Edge (Y)    =   c8h (  200) ", "  Viewport Size: ", "    Width (X)   =   64h (  100) ",
                     "    Height (Y)  =   c8h (  200) ", "  Image Extents: ", "    Left Edge (X)   =    1h (    1) ",
                     "    Right Edge (X)  =   32h (   50) ", "    Bottom Edge (Y) =    2h (    2) ",
                     "    Top Edge (Y)    =   3ch (   60) ", "  Image Size: ", "    Width (X)   =   31h (   49) ",
                     "    Height (Y)  =   3ah (   58) ", "  Next Available Object ID =        7h (         7) "}));
    EXPECT_EQ(g_imageExtents.left, 1);
    EXPECT_EQ(g_imageExtents.bottom, 2);
    EXPECT_EQ(g_imageExtents.right, 50);
    EXPECT_EQ(g_imageExtents.top, 60);
    // The list run shows the title alone, without the fields that the handler decodes.
    EXPECT_EQ(ListRun(single).lines, (Lines{"Start LXG Data: ", "End LXG Data: "}));

    // Precision 2 is reported as out of range and then read as double, just like 1. Double
    // precision widens eight coordinates from 2 to 4 bytes, so the record grows by 16, from 23 to
    // 39. The right edge 00018000h prints as 1 and 32768, which is 1.5.
    for (BYTE precision : {1, 2}) {
        SCOPED_TRACE(precision);
        GfxFileBuilder wide = FileWith(RECORD_START, StartBody(precision, {0, 0, 0x00018000, 0x00020000}, {0, 0, 0x00640000, 0x00C80000}));
        Lines lines = DetailRun(wide, 0).lines;
        Lines expected = {"Start LXG Data: ", "Record Length = 27h (39) "};
        if (precision == 2)
            expected.push_back("Data Precision    2h (    2) is out of range.");
        for (const char* line : {"  Horizontal DPI =   12ch (  300) ", "  Vertical DPI   =   12ch (  300) ",
                                 "  Positional Data is Double Precision ", "  ViewPort Extents: ",
                                 "    Left Edge (X)   = 0000.0000h (i:    0 f:00000) ",
                                 "    Right Edge (X)  = 0001.8000h (i:    1 f:32768) "})
            expected.push_back(line);
        // Must stop the test when lines are missing, or the iterator built below would run past
        // the end of the vector. Only the head of the output and its last line are compared.
        ASSERT_GE(lines.size(), expected.size());
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
        EXPECT_EQ(lines.back(), "  Next Available Object ID =        7h (         7) ");
        // Holds for precision 2 as well: the range message appears in the details but not in the
        // corruption walk.
        EXPECT_EQ(CorruptionRun(wide), Lines{});
        // Double extents are kept as raw fixed point, not scaled to whole units: 00640000h stands
        // for 100.
        EXPECT_EQ(g_imageExtents.right, 0x00640000);
    }
}

// The extents of the last Start record stay for later runs; every Start
// switches precision and extents for the records after it.
TEST_F(ImageSettingsRecords, EachStartRecordSwitchesPrecisionForTheRecordsAfterIt)
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, RECORD_START, 0, StartBody(1, {0, 0, 0, 0}, {0, 0, 0x00640000, 0x00640000}))
        .rec(BUTTON, RECORD_RULER_SETTINGS, 0, ByteWriter().u32(0x00010000).u32(0).u32(0).u16(0).u32(0).u32(0).u32(0).u16(0).bytes)
        .rec(BUTTON, RECORD_START, 0, StartBody(0, {0, 0, 0, 0}, {0, 0, 10, 10}))
        .rec(BUTTON, RECORD_RULER_SETTINGS, 0, ByteWriter().u16(1).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).u16(0).bytes)
        .rec(BUTTON, RECORD_END, 0, {});
    // The two rulers differ in length, since their offsets, intervals and widths take 4 bytes
    // after the first Start and 2 after the second. A precision left over from the wrong Start
    // would misread the fields and show up here as length or leftover errors.
    EXPECT_EQ(CorruptionRun(file), Lines{});
    // Index 3 is the first field, after the title, the length and the heading. The same offset of
    // 1 is stored as 00010000h here and as the word 1 in record 3.
    EXPECT_EQ(DetailRun(file, 1).lines[3], "    Origin Offset =  0001.0000h (i:    1 f:00000) ");
    EXPECT_EQ(DetailRun(file, 3).lines[3], "    Origin Offset =     1h (    1) ");
    // The last run was for record 3, so the extents come from the second Start and no longer from
    // the first, whose right edge was 00640000h.
    EXPECT_EQ(g_imageExtents.right, 10);
}

TEST_F(ImageSettingsRecords, EveryRunTakesTheHandlersStateFromItsOwnFile)
{
    GfxFileBuilder file = FileAfterStart(0, {0, 0, 10, 10});
    file.records.rec(BUTTON, RECORD_CHART, 0, Concat({Words({0, 1, 1, 9, 9}), {2, 0, 0}}))
        .rec(BUTTON, RECORD_OBJECT_CAPSULE, 0, Concat({Words({0, 1, 1, 9, 9, 2}), Bytes(16, 1)}));
    {
        // The inner scope closes this file before the next one is opened, so whatever is still set
        // afterwards lives in the decoder's globals and not in the document.
        OpenGfx gfx(file.build());
        LineCapture list;
        CheckGraphicsCorruption(gfx.doc(), list.handle());
        EXPECT_TRUE(list.lines().empty());
        ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF);
        EXPECT_EQ(g_imageExtents.right, 10);
        EXPECT_EQ(g_chartType, 2);
        // Two runs have read the same capsule, and the table still has its 2 entries: the second
        // run began with an empty table and did not add to the first one's.
        EXPECT_EQ(g_capsuleTable.size(), 2u);
    }
    // This file has no Start, chart or capsule that could overwrite the old values. The zeros
    // below can therefore come only from the reset that a run makes when it begins.
    OpenGfx next(FileWith(RECORD_LAYER, ByteWriter().u8(1).u8(1).u16(0).u16(0).bytes).build());
    LineCapture list;
    ListRecords(next.doc(), list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(g_imageExtents.right, 0);
    EXPECT_EQ(g_imageExtents.top, 0);
    EXPECT_EQ(g_chartType, 0);
    EXPECT_TRUE(g_capsuleTable.empty());
    EXPECT_EQ(g_capsuleIndex, 0);
}

TEST_F(ImageSettingsRecords, FormSettingsHaveAnOrientationOnlyWhenBytesRemain)
{
    ByteWriter form;
    // The margins are stored as left, right, top, bottom, so 30 is the top and 40 the bottom. The
    // name length counts characters: 1 stands for the two bytes 46 00. The nine words make 18
    // bytes, and nothing is left for an orientation.
    form.u16(850).u16(1100).u16(3).u16(10).u16(20).u16(30).u16(40).u16(1).u16('F');
    Lines without = DetailRun(FileWith(RECORD_FORM_SETTINGS, form.bytes), 0).lines;
    EXPECT_EQ(without, (Lines{"Form Settings: ", "Record Length = 12h (18) ", "  Form Margins: ",
                              "    Left Edge (X)   =    ah (   10) ", "    Right Edge (X)  =   14h (   20) ",
                              "    Bottom Edge (Y) =   28h (   40) ", "    Top Edge (Y)    =   1eh (   30) ",
                              "  Form Size: ", "    Width (X)   =  352h (  850) ", "    Height (Y)  =  44ch ( 1100) ",
                              "  Form Type =     3h (    3) ", "  Form Name Length =     1h (    1) ", "  Form Name: ",
                              HexLine("46 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00", "F....... ........")}));
    EXPECT_EQ(DetailRun(FileWith(RECORD_FORM_SETTINGS, Concat({form.bytes, {1}})), 0).lines.back(),
              "  Form Orientation =     1h (    1) - landscape ");
    // A zero byte still gives a line, so it is the presence of the byte that decides, not its
    // value.
    EXPECT_EQ(DetailRun(FileWith(RECORD_FORM_SETTINGS, Concat({form.bytes, {0}})), 0).lines.back(),
              "  Form Orientation =     0h (    0) - portrait ");
    EXPECT_EQ(CorruptionRun(FileWith(RECORD_FORM_SETTINGS, Concat({form.bytes, {0}}))), Lines{});
}

TEST_F(ImageSettingsRecords, RulerGuidesShowInEveryRun)
{
    // The fourth word is the number of guides and three positions follow it, then the vertical
    // ruler starts over with its own four words. Its count of 0 means that the record ends there.
    Bytes ruler = ByteWriter().u16(1).u16(2).u16(3).u16(3).u16(100).u16(200).u16(300).u16(4).u16(5).u16(6).u16(0).bytes;
    // The guide positions are written in a list run too, without the headings and counts that
    // surround them in the details.
    EXPECT_EQ(ListRun(FileWith(RECORD_RULER_SETTINGS, ruler)).lines,
              (Lines{"Ruler Settings: ", "       64h (  100) ", "       c8h (  200) ", "      12ch (  300) ",
                     "End LXG Data: "}));
    EXPECT_EQ(DetailRun(FileWith(RECORD_RULER_SETTINGS, ruler), 0).lines,
              (Lines{"Ruler Settings: ", "Record Length = 16h (22) ", "  Horizontal Ruler Settings: ",
                     "    Origin Offset =     1h (    1) ", "    Tick Interval =     2h (    2) ",
                     "    Hotzone Width =     3h (    3) ", "    Number of Alignment Guides =     3h (    3) ",
                     "       64h (  100) ", "       c8h (  200) ", "      12ch (  300) ", "  Vertical Ruler Settings: ",
                     "    Origin Offset =     4h (    4) ", "    Tick Interval =     5h (    5) ",
                     "    Hotzone Width =     6h (    6) ", "    Number of Alignment Guides =     0h (    0) "}));
}

TEST_F(ImageSettingsRecords, GridLayerLinkPosterAndImageStateLines)
{
    // One row per record type. The lines are the whole detail output, and the first of them is
    // also what a list run must show; the name marks the failing row in the test's trace.
    struct Case
    {
        const char* name;
        BYTE type;
        Bytes body;
        Lines lines;
    };
    // Layer flags read against the bits: 0 gives inactive, visible and editable, 7 the opposite of
    // all three. A name length of 0 leaves out the name and its heading. The poster form stores
    // its length before its width, so 50 and 60 come out as width 60 and length 50. The image
    // state 01000003h has bits 0, 1 and 24 set, and each gives one line, lowest bit first.
    const Case cases[] = {
        {"grid", RECORD_GRID_SETTINGS, ByteWriter().u16(1).u16(2).u16(3).u16(4).u16(5).u16(6).u16(2).bytes,
         {"Grid Settings: ", "Record Length = eh (14) ", "  Horizontal Grid Settings: ",
          "    Grid Offset           =    1h (    1) ", "    Grid Size             =    2h (    2) ",
          "    Grid Display Interval =    3h (    3) ", "  Vertical Grid Settings: ",
          "    Grid Offset           =    4h (    4) ", "    Grid Size             =    5h (    5) ",
          "    Grid Display Interval =    6h (    6) ", "  Grid Flags =     2h (    2) ", "    Don't Display Grid ",
          "    Snap Objects to Grid "}},
        {"layer with flags 0", RECORD_LAYER, ByteWriter().u8(1).u8(2).u16(0).u16(1).u16('A').bytes,
         {"Layer: ", "Record Length = 8h (8) ", "    Major Layer ID = 1 ", "    Minor Layer ID = 2 ",
          "    Layer is Inacitve ", "    Layer is Visible ", "    Layer Editing is Enabled ", "Layer Name: ",
          HexLine("41 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00", "A....... ........")}},
        {"layer with every flag", RECORD_LAYER, ByteWriter().u8(0).u8(0).u16(7).u16(0).bytes,
         {"Layer: ", "Record Length = 6h (6) ", "    Major Layer ID = 0 ", "    Minor Layer ID = 0 ",
          "    Layer is Active ", "    Layer is Invisible ", "    Layer Editing is Disabled "}},
        {"object link", RECORD_OBJECT_LINK, ByteWriter().u16(12).bytes,
         {"Object Link: ", "Record Length = 2h (2) ", "    Packet ID of Prefix Filename Packet = 12 "}},
        {"poster", RECORD_POSTER_SETTINGS, ByteWriter().u8(1).u16(1).u16(2).u16(3).u16(4).u16(50).u16(60).u8(7).u8(8).bytes,
         {"Poster Settings: ", "Record Length = fh (15) ", "  Poster Flags =    1h (    1) ", "    Poster Mode is On ",
          "  Poster Margins: ", "  Left   =    1h (    1) ", "  Right  =    2h (    2) ", "  Top    =    3h (    3) ",
          "  Bottom =    4h (    4) ", "  Poster Form Size: ", "  Width  =   3ch (   60) ", "  Length =   32h (   50) ",
          "  Poster Page Height = 7 ", "  Poster Page Width  = 8 "}},
        {"image state flags in bit order", RECORD_IMAGE_STATE, ByteWriter().u8(9).u32(0x01000003).bytes,
         {"Image State: ", "Record Length = 5h (5) ", "  Original File Format =    9h (    9) ",
          "  Image State Flags =  1000003h ( 16777219) ", "    Transform all Bitmaps for Editing ",
          "    Format Text before display ", "    This file created by LXCORP Conversions "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GfxFileBuilder file = FileWith(c.type, c.body);
        EXPECT_EQ(DetailRun(file, 0).lines, c.lines);
        EXPECT_EQ(CorruptionRun(file), Lines{});
        EXPECT_EQ(ListRun(file).lines, (Lines{c.lines.front(), "End LXG Data: "}));
    }
}

TEST_F(ImageSettingsRecords, CommentsDumpTagAndCommentAndNeverReachPastTheRecord)
{
    GfxFileBuilder file = FileWith(RECORD_COMMENT, ByteWriter().u32(2).text("TGcomm").bytes);
    // The comment's length is not stored but is what remains: 10 bytes in the record, less 4 for
    // the tag length and 2 for the tag, gives 4.
    EXPECT_EQ(DetailRun(file, 0).lines,
              (Lines{"Comment: ", "Record Length = ah (10) ", "  Tag Length = 2h (2) ", "  Tag: ",
                     HexLine("54 47 00 00 00 00 00 00  00 00 00 00 00 00 00 00", "TG...... ........"),
                     "  Comment Length = 4h (4) ", "  Comment: ",
                     HexLine("63 6f 6d 6d 00 00 00 00  00 00 00 00 00 00 00 00", "comm.... ........")}));
    // Skipped exactly in a list run, with the indentation as it was.
    file.records.rec(BUTTON, RECORD_LAYER, 0, ByteWriter().u8(1).u8(1).u16(0).u16(0).bytes);
    EXPECT_EQ(ListRun(file).lines, (Lines{"Comment: ", "End LXG Data: "}));
    EXPECT_EQ(CorruptionRun(file), Lines{});

    // The tag claims 100 bytes while 6 remain. The stored 100 is still shown, but the dump stops
    // after the 6, the comment length becomes 0, and its heading and dump are left out.
    GfxFileBuilder tooLong = FileWith(RECORD_COMMENT, ByteWriter().u32(100).text("TGcomm").bytes);
    EXPECT_EQ(DetailRun(tooLong, 0).lines,
              (Lines{"Comment: ", "Record Length = ah (10) ", "  Tag Length = 64h (100) ", "  Tag: ",
                     HexLine("54 47 63 6f 6d 6d 00 00  00 00 00 00 00 00 00 00", "TGcomm.. ........"),
                     "  Comment Length = 0h (0) "}));
    EXPECT_EQ(CorruptionRun(tooLong), Lines{});
}

TEST_F(ImageSettingsRecords, FontSettingsShowTheirStringsAlsoInTheList)
{
    ByteWriter font;
    font.u16(12).u16(14).fill(22, 0x2A).u16(1).wide("Arial 12pt").wide("Bold").wide("").wide("Swiss");
    GfxFileBuilder file = FileWith(RECORD_FONT_SETTINGS, font.bytes);
    Lines details = DetailRun(file, 0).lines;
    // Skips the title and the record length.
    EXPECT_EQ(Lines(details.begin() + 2, details.begin() + 4),
              (Lines{"    Horizontal Point Size =    c (   12)", "    Vertical Point Size =    e (   14)"}));
    // Four pairs of heading and string end the details. An empty string keeps its line, which then
    // holds just the indentation, so the pairs stay complete.
    EXPECT_EQ(Lines(details.end() - 8, details.end()),
              (Lines{"Typeface Name & Pitch/Point Size: ", "        Arial 12pt", "Attribute Description: ",
                     "        Bold", "Extension: ", "        ", "Group: ", "        Swiss"}));
    EXPECT_EQ(ListRun(file).lines,
              (Lines{"Font Settings: ", "Typeface Name & Pitch/Point Size: ", "        Arial 12pt",
                     "Attribute Description: ", "        Bold", "Extension: ", "        ", "Group: ", "        Swiss",
                     "End LXG Data: "}));
    // Clearing the bit at the type less 21h hides the record. That removes the title and the
    // headings, but the strings are still written.
    EXPECT_EQ(ListRun(file, ~DWORD{1u << (RECORD_FONT_SETTINGS - 0x21)}).lines,
              (Lines{"        Arial 12pt", "        Bold", "        ", "        Swiss", "End LXG Data: "}));
    EXPECT_EQ(CorruptionRun(file), Lines{});

    // A string without its terminator ends with the record.
    ByteWriter cut;
    // The string AB is the last thing in the record, without a terminator and without the three
    // strings that should follow. The missing ones must come back empty and not be taken from the
    // next record.
    cut.u16(12).u16(14).fill(22).u16(1).u16('A').u16('B');
    EXPECT_EQ(CorruptionRun(FileWith(RECORD_FONT_SETTINGS, cut.bytes)), Lines{});
}

TEST_F(ImageSettingsRecords, TextDataEndsAtItsLengthWhateverTheTextRead)
{
    // The 10 bytes are 2 of text, a zero and 7 more. The zero ends the text, so the details show
    // Hi alone, and the handler must still skip the other 7 or the walk would report them as left
    // over.
    Bytes text = Concat({Text("Hi"), {0x00}, Text("ignored")});
    GfxFileBuilder file = FileWith(RECORD_TEXT_DATA, text);
    EXPECT_EQ(CorruptionRun(file), Lines{});
    EXPECT_EQ(DetailRun(file, 0).lines,
              (Lines{"Text Data: ", "Record Length = ah (10) ", "  Text", "Hi\n"}));
    EXPECT_EQ(ListRun(file).lines, (Lines{"Text Data: ", "End LXG Data: "}));

    // A function cut by the record's end: the next record is read where it starts.
    GfxFileBuilder cut;
    // The function starts in a record of 3 bytes and needs more than that. If it read on, it would
    // eat into the 30 zero bytes of the next record, and the walk would lose its place.
    cut.records.rec(BUTTON, RECORD_TEXT_DATA, 0, Concat({{0xD4, 0x1B}, Text("x")}))
        .rec(BUTTON, RECORD_LINE_CAP_DEFINITION, 0, Bytes(30, 0))
        .rec(BUTTON, RECORD_END, 0, {});
    EXPECT_EQ(CorruptionRun(cut), Lines{});
}

TEST_F(ImageSettingsRecords, NoOpsAreSkippedToTheirEnd)
{
    GfxFileBuilder file;
    // Two different types share the No-op title. Bodies of 3 and 0 bytes are both fine, because a
    // no-op has no expected length to be checked against.
    file.records.rec(BUTTON, RECORD_LINE_CAP_DEFINITION, 0, {1, 2, 3}).rec(BUTTON, 0x3B, 0, {}).rec(BUTTON, RECORD_END, 0, {});
    EXPECT_EQ(ListRun(file).lines, (Lines{"No-op: ", "No-op: ", "End LXG Data: "}));
    EXPECT_EQ(CorruptionRun(file), Lines{});

    // A length far past the end of the file stops with the data.
    GfxFileBuilder huge;
    GfxRecordSpec noOp;
    noOp.type = 0x3A;
    noOp.body = {1, 2, 3};
    // The record claims nearly 2 GB and holds 3 bytes. The skip has to end where the file does,
    // with one message about the end, instead of counting through the claimed length or repeating
    // the message.
    noOp.storedLength = 0x7FFFFFFF;
    huge.records.add(noOp);
    EXPECT_LT(CorruptionRun(huge).size(), 4u);
    EXPECT_EQ(ListRun(huge).lines, (Lines{"No-op: ", "\nUnexpected EOF while reading data.\n"}));
}
}
