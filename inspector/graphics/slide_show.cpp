/*
 * Walks a slide show file from front to back and prints each part as it is read: the directory,
 * the setup section, then sections 1 to 11 in fixed order. No position from the main directory is
 * followed, so a step must consume exactly its own bytes. A section's header fills one reused
 * SectionHeader, whose start and entry sizes then give the lengths of the dumps. The Outline
 * section has a layout of its own, sections 2 to 4 carry a name list, and the rest go straight to
 * their data entries.
 */
#include "slide_show.h"

#include "field_readers.h"
#include "file_header.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "read_ahead.h"
#include "record_loop.h"

#include <array>
#include <cstdint>

namespace {
constexpr int DIRECTORY_SECTIONS = 12;
// The name field has this size whatever name length is stored.
constexpr int FORM_NAME_BYTES = 41;

const char* const DIRECTORY_FORMATS[DIRECTORY_SECTIONS] = {
    "         Setup Section= %8lxh:", "       Outline Section= %8lxh:", "        Master Section= %8lxh:",
    "         Sound Section= %8lxh:", "         Video Section= %8lxh:", "         Notes Section= %8lxh:",
    "           SKR Section= %8lxh:", "    Text Chart Section= %8lxh:", "    Data Chart Section= %8lxh:",
    "    Area Chart Section= %8lxh:", "          Goto Section= %8lxh:", "           LXG Section= %8lxh:",
};

// The values are the section numbers and also the index into SECTION_TITLES; section 0, the setup,
// is read by DumpSetupSection. Their order matters, as index <= VIDEO picks out the sections with
// a name list.
enum Section
{
    OUTLINE = 1,
    MASTER_SLIDE = 2,
    VIDEO = 4,
    TEXT_CHART = 7,
    DATA_CHART = 8,
    LXG = 11,
    LAST_SECTION = 11,
};

// Slot 0 is null because the section walk starts at OUTLINE.
const char* const SECTION_TITLES[LAST_SECTION + 1] = {
    nullptr,
    "SKR OUTLINE Section ",
    "SKR MASTER SLIDE Section ",
    "SKR SOUND Section ",
    "SKR VIDEO Section ",
    "SKR NOTES Section ",
    "SKR SKR Section ",
    "SKR TEXT CHART Section ",
    "SKR DATA CHART Section ",
    "SKR AREA CHART Section ",
    "SKR GOTO Section ",
    "SKR LXG Section ",
};

// Index entry types 2 to 11, right-aligned in ten characters.
const char* const INDEX_TYPE_NAMES[] = {
    "    MASTER", "     SOUND", "     VIDEO", "     NOTES", "       SKR",
    "TEXT CHART", "DATA CHART", "AREA CHART", "      GOTO", "       LXG",
};
constexpr BYTE FIRST_INDEX_TYPE = 2;
constexpr BYTE INDEX_SOUND = 3;
constexpr BYTE INDEX_DATA_CHART = 8;

// Flags, show size, delay, effect, direction and size after the old data.
constexpr int OPTION_FIXED_BYTES = 14;
// The dword between the index entries and the rest of an option structure.
constexpr int OPTION_TRAILER_BYTES = 4;

struct DirectoryEntry
{
    DWORD position;  // from the section's start
    DWORD size;
};

// Filled anew by ReadSectionHeader for each section. entries is the count as stored and can exceed
// what the directory holds, so loops that index the directory are bounded by StoredEntries.
struct SectionHeader
{
    DWORD start;
    SHORT subSectionSize;  // S
    SHORT entries;         // n
    std::array<DirectoryEntry, SLIDE_SHOW_ENTRY_LIMIT> directory;
};

// A dump length from the file's sizes: never below 0, never beyond a long.
long DumpLength(int64_t length)
{
    if (length < 0)
        return 0;
    // INT32_MAX is the bound because a long has 32 bits on Windows.
    return length > INT32_MAX ? INT32_MAX : static_cast<long>(length);
}

// Entries whose size the walker kept.
int StoredEntries(const SectionHeader& section)
{
    return section.entries < SLIDE_SHOW_ENTRY_LIMIT ? section.entries : SLIDE_SHOW_ENTRY_LIMIT;
}

unsigned long Offset(DWORD value)
{
    return static_cast<unsigned long>(value);
}

// s16 values print through %u as the C runtime widens them.
unsigned AsPrinted(SHORT value)
{
    // A stored 0xFFFF becomes -1 and prints as 4294967295 through %u.
    return static_cast<unsigned>(static_cast<int>(value));
}

void Line(const char* text)
{
    EmitTreeLine(g_hGfxList, text);
}

void DumpSectionDirectory()
{
    Line("SKR Directory ");
    WORD count = ReadWord();
    EmitGfxLine("        Number of directory entries: %4u ", count);
    WORD size = ReadWord();
    EmitGfxLine("          Size of directory entries: %4u  ", size);
    Line("                          FilePos:FileSize ");
    // Twelve pairs are read whatever count the directory stated; the count is only printed.
    for (const char* format : DIRECTORY_FORMATS) {
        DWORD position = ReadDword();
        DWORD length = ReadDword();
        EmitGfxLine(format, Offset(position));
        EmitGfxLine("%8lxh ", Offset(length));
    }
}

void DumpSetupSection()
{
    Line("SKR Setup Section ");
    Line("         * Slide Sorter Setup * ");
    EmitGfxLine("    Size of Setup structure            : %4u ", ReadWord());
    EmitGfxLine("    Number of columns per row          : %4u ", ReadByte());
    EmitGfxLine("    Flags                              : %4xh ", ReadWord());
    Line("         * Page Setup * ");
    EmitGfxLine("    Starting page to number      : %4u ", ReadWord());
    EmitGfxLine("    Page number method           : %4xh ", ReadByte());
    EmitGfxLine("    Speaker Notes, notes per page: %4u ", ReadByte());
    EmitGfxLine("    Handouts, slides per page    : %4u ", ReadByte());
    Line("         * Slide Page Settings * ");
    DumpPageSettings();
    Line("         * Speaker Notes/Handouts Page Settings * ");
    DumpPageSettings();
    Line("         * SKR Override * ");
    EmitGfxLine("    Size of Override structure: %4u ", ReadWord());
    EmitGfxLine("    Tenths of seconds to Delay: %4u ", ReadWord());
    EmitGfxLine("    Transition Effect         :   %2xh ", ReadByte());
    EmitGfxLine("    Transition Direction      :   %2xh ", ReadByte());
    EmitGfxLine("    Transition Size           :   %2xh ", ReadByte());
    EmitGfxLine("    Flags                     : %4xh ", ReadWord());
    EmitGfxLine("    Highlighter Color (Red)   :   %2xh ", ReadByte());
    EmitGfxLine("                      (Green) :   %2xh ", ReadByte());
    EmitGfxLine("                      (Blue)  :   %2xh ", ReadByte());
    // A byte without a line of its own, read so that the width comes from the right place.
    ReadByte();
    EmitGfxLine("    Highlighter Width         :   %2xh ", ReadByte());
}

void ReadSectionHeader(int index, SectionHeader& section)
{
    Line(" ");
    Line(SECTION_TITLES[index]);
    // Taken before the first read, because the directory's positions are relative to this point.
    section.start = g_gfxPos;
    EmitGfxLine("    Position: %8lxh ", Offset(section.start));
    section.subSectionSize = static_cast<SHORT>(ReadWord());
    EmitGfxLine("    Size of Sub-Section Record         : %4u ", AsPrinted(section.subSectionSize));
    section.entries = static_cast<SHORT>(ReadWord());
    EmitGfxLine("    Number of Section Directory Entries: %4u ", AsPrinted(section.entries));
    EmitGfxLine("    Size of Section Directory Entry    : %4u ", ReadWord());
    Line("         * Section Directory * ");
    Line("                    (Relative)FilePos:FileSize ");
    // The same struct serves one section after another, so the previous entries are cleared first;
    // an entry that is not read then has size 0.
    section.directory.fill({0, 0});
    // A count of 0xFFFF is -1 as a SHORT and reads nothing.
    for (int j = 0; j < section.entries && !g_gfxEndOfData; ++j) {
        DWORD position = ReadDword();
        DWORD size = ReadDword();
        // Entries past the limit are still read and printed, which keeps the reader in step, but
        // they are not kept.
        if (j < SLIDE_SHOW_ENTRY_LIMIT)
            section.directory[j] = {position, size};
        EmitGfxLine("    Directory Entry #%-4u = %8lxh:%8lxh ", static_cast<unsigned>(j), Offset(position),
                    Offset(size));
    }
    Line(" ");
}

void PrintPositions(const SectionHeader& section)
{
    EmitGfxLine("    Absolute Position: %8lxh ", Offset(g_gfxPos));
    EmitGfxLine("    Relative Position: %8lxh ", Offset(g_gfxPos - section.start));
}

// Type, sub-size and index, and the extra bytes of sound and data-chart
// entries; the number of bytes read.
int DumpIndexEntry()
{
    BYTE type = ReadByte();
    Line("        ");
    // A type outside 2 to 11 gets no name; type 8 picks slot 6, DATA CHART.
    if (type >= FIRST_INDEX_TYPE && type < FIRST_INDEX_TYPE + sizeof INDEX_TYPE_NAMES / sizeof INDEX_TYPE_NAMES[0])
        Line(INDEX_TYPE_NAMES[type - FIRST_INDEX_TYPE]);
    BYTE subSize = ReadByte();
    SHORT index = static_cast<SHORT>(ReadWord());
    EmitGfxLine("      : %3u , %3u", subSize, AsPrinted(index));
    // The type and sub-size bytes and the index word. The extras below make it 6 for sound and 5
    // for a data chart, and the caller's countdown relies on the exact figure.
    int taken = 4;
    if (type == INDEX_SOUND) {
        EmitGfxLine(", Sub flag,volume: %3xh ", ReadByte());
        EmitGfxLine(", %3xh ", ReadByte());
        taken += 2;
    } else if (type == INDEX_DATA_CHART) {
        EmitGfxLine(", Sub flag: %3xh ", ReadByte());
        taken += 1;
    }
    Line(" ");
    return taken;
}

void DumpOptionStructure(const SectionHeader& section, int k)
{
    PrintPositions(section);
    EmitGfxLine("    Option Structure #%-4u |%2X|", static_cast<unsigned>(k), ReadByte());
    EmitGfxLine("%2X|", ReadByte());
    SHORT oldAndNew = static_cast<SHORT>(ReadWord());
    EmitGfxLine(" Old&New Size:  %4xh ", AsPrinted(oldAndNew));
    WORD oldSize = ReadWord();
    EmitGfxLine("          Old Size: %4xh ", oldSize);
    HexDump(oldSize);
    EmitGfxLine("         Show Size:  %3u ", ReadByte());
    EmitGfxLine("             Delay: %4xh ", ReadWord());
    EmitGfxLine("            Effect:   %2xh ", ReadByte());
    EmitGfxLine("         Direction:   %2xh ", ReadByte());
    EmitGfxLine("              Size:   %2xh ", ReadByte());
    EmitGfxLine("             Flags: %4xh ", ReadWord());
    Line("           INDICES: (sub-size),(index) ");
    // The Old&New size covers the structure from its first byte: two bytes, two size words, the
    // old data and 8 bytes after it, so 14 are fixed. With 40 in all and 12 old, 14 bytes of index
    // entries remain, which one sound entry of 6 and two plain ones of 4 would use up.
    for (long remaining = static_cast<long>(oldAndNew) - oldSize - OPTION_FIXED_BYTES;
         remaining > 0 && !g_gfxEndOfData;)
        remaining -= DumpIndexEntry();
    Line(" DataBEGIN: ");
    ReadDword();
    // What is left of the directory's size after the structure and the dword: size 100 with a
    // structure of 40 gives 100 - 44 = 56. A result below 0 is passed on as 0.
    HexDump(DumpLength(int64_t{section.directory[k].size} - (oldAndNew + OPTION_TRAILER_BYTES)));
    Line("DataEND. ");
}

void DumpOutline(const SectionHeader& section)
{
    Line("DataBEGIN: ");
    // Dumps the gap between the section header and the first entry. With start 0x1000, first
    // position 0x80 and the reader at 0x1050, that is 0x30 bytes. An empty directory gives a
    // negative length, which DumpLength turns into 0.
    HexDump(DumpLength(int64_t{section.directory[0].position} + section.start - g_gfxPos));
    Line("DataEND. ");
    for (int k = 0; k < StoredEntries(section) && !g_gfxEndOfData; ++k)
        DumpOptionStructure(section, k);
}

void DumpNameList(const SectionHeader& section)
{
    Line("        * Section Name List * ");
    // Entry 0 has no name in the list, so the numbering starts at 1.
    for (int j = 1; j < section.entries && !g_gfxEndOfData; ++j) {
        WORD length = ReadWord();
        // The length is in bytes, two for each character: 10 gives 5 characters.
        unsigned characters = length / 2u;
        EmitGfxLine("    Entry #%-4u, string length %4u : ", static_cast<unsigned>(j), characters);
        for (unsigned c = 0; c < characters && !g_gfxEndOfData; ++c) {
            EmitGfxLine("%c", ReadByte());
            // The second byte of the character is consumed and not shown.
            ReadByte();
        }
        Line(" ");
    }
}

// Only these sections are decoded as images, and only in a verbose run; otherwise the entry is
// dumped as bytes.
bool HoldsGraphics(int index)
{
    return index == MASTER_SLIDE || index == TEXT_CHART || index == DATA_CHART || index == LXG;
}

// An image of its own inside the entry: its header at the data's start, its
// records up to the data's end, where the walk goes on whatever they read.
void DumpEmbeddedGraphics(DWORD dataLength)
{
    DWORD dataStart = g_gfxPos;
    // The end stops at 0xFFFFFFFF instead of wrapping round to a point before the start.
    DWORD dataEnd = dataLength <= 0xFFFFFFFFu - dataStart ? dataStart + dataLength : 0xFFFFFFFFu;
    // DumpNestedRecords takes its limit from g_gfxRecordEnd, so the bounds in force are saved here
    // and put back at the end.
    DWORD sectionRecordStart = g_gfxRecordStart;
    DWORD sectionRecordEnd = g_gfxRecordEnd;
    BYTE productType = 0;
    BYTE fileType = 0;
    ReadFileHeader(dataStart, &productType, &fileType);
    g_gfxRecordEnd = dataEnd;
    DumpNestedRecords();
    // Wherever the records stopped, the next entry is read from dataEnd; the seek and g_gfxPos
    // have to change together.
    if (g_gfxPos != dataEnd) {
        ReadAheadSeek(g_pGfxDoc, dataEnd, 0);
        g_gfxPos = dataEnd;
    }
    g_gfxRecordStart = sectionRecordStart;
    g_gfxRecordEnd = sectionRecordEnd;
}

void DumpDataEntries(int index, const SectionHeader& section)
{
    Line("         * Section Data * ");
    // Sections with a name list leave out entry 0 here as well.
    int first = index <= VIDEO ? 1 : 0;
    for (int j = first; j < StoredEntries(section) && !g_gfxEndOfData; ++j) {
        EmitGfxLine("    Data Entry #%-4u ", static_cast<unsigned>(j));
        PrintPositions(section);
        for (int b = 1; b <= section.subSectionSize && !g_gfxEndOfData; ++b)
            EmitGfxLine("    Sub-Section byte %2u: %4xh ", static_cast<unsigned>(b), ReadByte());
        Line("DataBEGIN: ");
        // The entry's size includes the sub-section bytes just read. In 64 bits the difference can
        // go below 0 without wrapping.
        int64_t dataLength = int64_t{section.directory[j].size} - section.subSectionSize;
        if (g_gfxVerbose && HoldsGraphics(index) && dataLength > 0)
            DumpEmbeddedGraphics(static_cast<DWORD>(dataLength));
        else
            HexDump(DumpLength(dataLength));
        Line("DataEND. ");
    }
}
}

// Consumes 58 bytes each time: seven words, two bytes, the 41-byte name and one byte more. The
// stored name length is printed but does not change how much is read.
void DumpPageSettings()
{
    static const char* const MEASURE_FORMATS[] = {
        "    Left margin  : %4u ", "    Right margin : %4u ", "    Top margin   : %4u ", "    Bottom margin: %4u ",
        "    Border style : %4u ", "    Page height  : %4u ", "    Page width   : %4u ",
    };
    for (const char* format : MEASURE_FORMATS)
        EmitGfxLine(format, ReadWord());
    EmitGfxLine("    Form type    : %4u ", ReadByte());
    EmitGfxLine("    Form name Length: %4u ", ReadByte());
    Line("    Form name       : ");
    for (int i = 0; i < FORM_NAME_BYTES; ++i)
        EmitGfxLine("%c", ReadByte());
    Line(" ");
    EmitGfxLine("    Form orientation: %4u ", ReadByte());
}

WORD DumpSlideShow(DWORD, DWORD, BOOL single, DumpMode)
{
    DumpSectionDirectory();
    DumpSetupSection();
    // Takes about 8 KB because of its directory, so one object is shared by the sections.
    SectionHeader section;
    for (int index = OUTLINE; index <= LAST_SECTION; ++index) {
        ReadSectionHeader(index, section);
        if (index == OUTLINE) {
            DumpOutline(section);
        } else {
            if (index <= VIDEO)
                DumpNameList(section);
            DumpDataEntries(index, section);
        }
        if (single)
            break;
    }
    return 1;
}
