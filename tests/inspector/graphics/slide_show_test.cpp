/*
 * Runs the slide-show walker over generated files and compares the text lines it prints. A test
 * fills SectionSpec values, SlideShowFile turns them into bytes, WalkSlideShow returns the printed
 * lines, and SectionLines cuts out one section by its title. Expected strings must match to the
 * space, trailing blanks included. Two tests drop the lines that contain "Position: " before they
 * compare a whole run of lines.
 */
#include "record_runs.h"

#include "inspector/graphics/file_header.h"
#include "inspector/graphics/slide_show.h"
#include "slide_show_files.h"

#include <algorithm>

namespace {
using namespace record_runs;
using namespace slide_show_files;
using SlideShow = GfxTest;

// The walk of a file whose header reads as a slide show's.
Lines WalkSlideShow(const Bytes& bytes, BOOL single, BOOL verbose = TRUE)
{
    SlideShowWalk walk = WalkSlideShowRun(bytes, single, verbose);
    EXPECT_EQ(walk.header, 1);
    return walk.lines;
}

// The lines from the title of section index to the next section's blank line.
Lines SectionLines(const Lines& lines, const std::string& title)
{
    auto begin = std::find(lines.begin(), lines.end(), title);
    if (begin == lines.end())
        return {};
    auto end = std::find(begin, lines.end(), " ");
    // A lone blank line does not end a section by itself, because outline index entries and master
    // names print one too. Only a blank followed by a line starting with "SKR " is the boundary.
    // For the last section the search runs to the end of the lines, or stops at a blank that is
    // the very last line.
    while (end != lines.end() && end + 1 != lines.end() && (end + 1)->rfind("SKR ", 0) != 0)
        end = std::find(end + 1, lines.end(), " ");
    return Lines(begin, end);
}

long Count(const Lines& lines, const std::string& line)
{
    return std::count(lines.begin(), lines.end(), line);
}

TEST_F(SlideShow, SingleModeShowsTheDirectorySetupAndOutlineOnly)
{
    Lines lines = WalkSlideShow(SlideShowFile({}), TRUE);
    ASSERT_GT(lines.size(), 40u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8),
              (Lines{"SKR Directory ", "        Number of directory entries:   12 ",
                     "          Size of directory entries:    8  ", "                          FilePos:FileSize ",
                     "         Setup Section=        0h:", "       0h ", "       Outline Section=      100h:",
                     "       1h "}));
    // Four heading lines come first, then two lines per directory entry, so LXG, index 11, stands
    // at 4 + 2 * 11 = 26 and the setup section starts at 28. Its position is 100h * 11 = b00h.
    EXPECT_EQ(lines[26], "           LXG Section=      b00h:");
    EXPECT_EQ(lines[28], "SKR Setup Section ");
    EXPECT_EQ(lines[31], "    Number of columns per row          :    4 ");
    // The setup section holds two identical page-settings blocks, so the heading and the first
    // letter of the form name, printed on a line of its own, each turn up twice.
    EXPECT_EQ(Count(lines, "    Form name       : "), 2);
    EXPECT_EQ(Count(lines, "L"), 2);
    EXPECT_EQ(Count(lines, "    Highlighter Width         :    2h "), 1);
    EXPECT_EQ(Count(lines, "SKR OUTLINE Section "), 1);
    EXPECT_EQ(Count(lines, "SKR MASTER SLIDE Section "), 0);
    EXPECT_EQ(lines.back(), "DataEND. ");
}

TEST_F(SlideShow, EveryEntryWalksASlideShowBySections)
{
    OpenGfx gfx(SlideShowFile({}));
    LineCapture list;
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, FILTER_ALL.mask1, FILTER_ALL.mask2);
    Lines lines = list.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "SKR Directory ");
    EXPECT_EQ(Count(lines, "SKR GOTO Section "), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("Unknown opcode", 0) == 0; }),
              0);
}

TEST_F(SlideShow, OutlineIndexEntriesTakeSixFiveOrFourBytes)
{
    // The first byte selects the type and with it the length: 6 + 5 + 4 + 4 = 19 bytes in all. A
    // wrong length for one entry would shift those after it, so each later entry also checks the
    // lengths before it.
    ByteWriter indices;
    indices.u8(3).u8(1).u16(7).u8(0xA).u8(0xB);  // sound: six bytes
    indices.u8(8).u8(2).u16(8).u8(0xC);          // data chart: five
    indices.u8(2).u8(3).u16(9);                   // master: four
    indices.u8(12).u8(4).u16(10);                 // no such type: four, no name
    ByteWriter option;
    // The size word counts the bytes after it: 2 for the old-size word, 2 old bytes, 8 from show
    // size to flags, 19 index bytes and the 4 bytes behind them, which is 35 or 23h. The literal
    // 14 is 2 + 8 + 4, so it must change along with the fixed fields.
    option.u8(0xAB).u8(0xCD).u16(14 + 2 + static_cast<uint16_t>(indices.size())).u16(2).u8(0x55).u8(0x66);
    // 0xDEADBEEF appears in no expected line, so those four bytes have to be consumed silently.
    // The 99h lies outside the size word's count but inside the directory's 40 bytes (4 + 35 + 1),
    // and comes out as the trailing dump.
    option.u8(9).u16(0x1234).u8(1).u8(2).u8(3).u16(0x77).raw(indices.bytes).u32(0xDEADBEEF).u8(0x99);
    SectionSpec outline;
    outline.beforeEntries = {0x42};
    outline.outlineOptions = option.bytes;
    outline.optionSizes = {static_cast<uint32_t>(option.size())};
    Lines lines = SectionLines(WalkSlideShow(SlideShowFile({{OUTLINE, outline}}), TRUE), "SKR OUTLINE Section ");
    ASSERT_GT(lines.size(), 10u);
    const Lines expected = {
        "DataBEGIN: ",
        "0000- 42 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00   B....... ........",
        "DataEND. ",
        "    Option Structure #0    |AB|",
        "CD|",
        " Old&New Size:    23h ",
        "          Old Size:    2h ",
        "0000- 55 66 00 00 00 00 00 00  00 00 00 00 00 00 00 00   Uf...... ........",
        "         Show Size:    9 ",
        "             Delay: 1234h ",
        "            Effect:    1h ",
        "         Direction:    2h ",
        "              Size:    3h ",
        "             Flags:   77h ",
        "           INDICES: (sub-size),(index) ",
        "        ", "     SOUND", "      :   1 ,   7", ", Sub flag,volume:   ah ", ",   bh ", " ",
        "        ", "DATA CHART", "      :   2 ,   8", ", Sub flag:   ch ", " ",
        "        ", "    MASTER", "      :   3 ,   9", " ",
        "        ", "      :   4 ,  10", " ",
        " DataBEGIN: ",
        "0000- 99 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00   ........ ........",
        "DataEND. ",
    };
    auto begin = std::find(lines.begin(), lines.end(), "DataBEGIN: ");
    ASSERT_NE(begin, lines.end());
    Lines tail(begin, lines.end());
    tail.erase(std::remove_if(tail.begin(), tail.end(),
                              [](const std::string& line) { return line.find("Position: ") != std::string::npos; }),
               tail.end());
    EXPECT_EQ(tail, expected);
}

TEST_F(SlideShow, NameListsAndDataEntriesStartWhereTheirSectionSays)
{
    SectionSpec master;
    master.subSectionSize = 1;
    SectionSpec gotoSection;
    gotoSection.subSectionSize = 2;
    // With a subSectionSize of 2, the first two bytes of each entry print as sub-section bytes and
    // the rest goes to the dump: 5 bytes split into 2 + 3, then 3 bytes into 2 + 1.
    gotoSection.entries = {{{0x0A, 0x0B}, {1, 2, 3}}, {{0x0C, 0x0D}, {4}}};
    Lines lines = WalkSlideShow(SlideShowFile({{MASTER, master}, {GOTO, gotoSection}}), FALSE);

    Lines masterLines = SectionLines(lines, "SKR MASTER SLIDE Section ");
    ASSERT_GE(masterLines.size(), 2u);
    // Master's directory still has one entry, the zero-length name list, so both headings print
    // with nothing under them.
    EXPECT_EQ(Lines(masterLines.end() - 2, masterLines.end()),
              (Lines{"        * Section Name List * ", "         * Section Data * "}));

    Lines gotoLines = SectionLines(lines, "SKR GOTO Section ");
    auto data = std::find(gotoLines.begin(), gotoLines.end(), "         * Section Data * ");
    ASSERT_NE(data, gotoLines.end());
    Lines entries(data + 1, gotoLines.end());
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const std::string& line) { return line.find("Position: ") != std::string::npos; }),
                  entries.end());
    EXPECT_EQ(entries, (Lines{"    Data Entry #0    ", "    Sub-Section byte  1:    ah ", "    Sub-Section byte  2:    bh ",
                              "DataBEGIN: ", "0000- 01 02 03 00 00 00 00 00  00 00 00 00 00 00 00 00   ........ ........",
                              "DataEND. ", "    Data Entry #1    ", "    Sub-Section byte  1:    ch ",
                              "    Sub-Section byte  2:    dh ", "DataBEGIN: ",
                              "0000- 04 00 00 00 00 00 00 00  00 00 00 00 00 00 00 00   ........ ........", "DataEND. "}));
    EXPECT_EQ(lines.back(), "         * Section Data * ");
}

TEST_F(SlideShow, MasterNamesAreOneCharacterALine)
{
    SectionSpec master;
    master.entries = {{{}, {}}, {{}, {7}}};
    // The leading word counts bytes, not characters: 4 bytes hold two 16-bit characters, so the
    // length shown is 2.
    master.names = ByteWriter().u16(4).u8('A').u8(0).u8('b').u8(0).bytes;
    Lines lines = SectionLines(WalkSlideShow(SlideShowFile({{MASTER, master}}), FALSE), "SKR MASTER SLIDE Section ");
    auto list = std::find(lines.begin(), lines.end(), "        * Section Name List * ");
    ASSERT_NE(list, lines.end());
    EXPECT_EQ(Lines(list + 1, list + 5), (Lines{"    Entry #1   , string length    2 : ", "A", "b", " "}));
}

TEST_F(SlideShow, GraphicsEntriesAreDecodedAtTheirOwnOffset)
{
    GfxFileBuilder ending;
    ending.records.rec(BUTTON, RECORD_PEN_SIZE, 0, {3, 0, 4, 0}).rec(BUTTON, RECORD_END, 0, {});
    GfxFileBuilder overrunning;
    GfxRecordSpec longer;
    longer.type = RECORD_PEN_SIZE;
    longer.body = {5, 0, 6, 0};
    // The stored length claims 40 bytes where the body has 4, so it is the entry's own size that
    // must bound the walk.
    longer.storedLength = 40;
    overrunning.records.add(longer);
    SectionSpec lxg;
    lxg.subSectionSize = 1;
    // No data; an image that ends before its entry does; one whose record
    // claims more than the entry holds; and one entry to show where the walk
    // goes on after them.
    lxg.entries = {{{0x11}, {}},
                   {{0x22}, Concat({ending.build(), {0xEE, 0xEE}})},
                   {{0x33}, overrunning.build()},
                   {{0x44}, {}}};
    Bytes file = SlideShowFile({{LXG, lxg}});
    Lines lines = SectionLines(WalkSlideShow(file, FALSE), "SKR LXG Section ");
    // Titles pad the number to five columns, so the four blanks here fit one-digit entries only;
    // compare the titles of entries 999 and 1000 in the next test.
    auto entry = [&](int j) {
        return std::find(lines.begin(), lines.end(), "    Data Entry #" + std::to_string(j) + "    ");
    };
    ASSERT_NE(entry(3), lines.end());
    // Two lines follow the title, then one for the sub-section byte, so the data starts at + 4. An
    // empty entry still prints both markers.
    EXPECT_EQ(Lines(entry(0) + 4, entry(1)), (Lines{"DataBEGIN: ", "DataEND. "}));

    Lines first(entry(1), entry(2));
    auto header = std::find(first.begin(), first.end(), "LXG File Header: ");
    ASSERT_NE(header, first.end());
    // The 26 is stored in the embedded image's header and counts from the image's start, which
    // lies much further into the slide show. The pen record is found only if the entry's offset is
    // added.
    EXPECT_EQ(*(header + 2), "  Start of Document = 1ah (26) ");
    const Lines records = {"Pen Size: ", "Record Length = 4h (4) ", "  Pen Width  =     3h (    3) ",
                           "  Pen Height =     4h (    4) "};
    EXPECT_NE(std::search(first.begin(), first.end(), records.begin(), records.end()), first.end());
    EXPECT_EQ(first.back(), "DataEND. ");

    Lines second(entry(2), entry(3));
    EXPECT_NE(std::find(second.begin(), second.end(), "  Pen Width  =     5h (    5) "), second.end());
    EXPECT_EQ(*(entry(3) + 3), "    Sub-Section byte  1:   44h ");

    // Without verbose printing (a list run) images are data.
    Lines quiet = SectionLines(WalkSlideShow(file, FALSE, FALSE), "SKR LXG Section ");
    EXPECT_EQ(std::find(quiet.begin(), quiet.end(), "LXG File Header: "), quiet.end());
    EXPECT_EQ(quiet.back(), "DataEND. ");
}

TEST_F(SlideShow, DirectoriesLongerThanTheKeptEntriesFinish)
{
    SectionSpec gotoSection;
    gotoSection.entries.assign(1500, DataEntry{{}, {}});
    Lines lines = WalkSlideShow(SlideShowFile({{GOTO, gotoSection}}), FALSE);
    Lines section = SectionLines(lines, "SKR GOTO Section ");
    long directoryLines = std::count_if(section.begin(), section.end(), [](const std::string& line) {
        return line.rfind("    Directory Entry #", 0) == 0;
    });
    EXPECT_EQ(directoryLines, 1500);
    // A kept entry prints one DataBEGIN even when it is empty, so this counts the entries kept.
    // Numbering starts at 0, which makes 999 the last of 1000.
    EXPECT_EQ(Count(section, "DataBEGIN: "), SLIDE_SHOW_ENTRY_LIMIT);
    EXPECT_EQ(Count(section, "    Data Entry #999  "), 1);
    EXPECT_EQ(Count(section, "    Data Entry #1000 "), 0);
}
}
