/*
 * Builds the bytes of sample packets side by side with the lines their dumper should write, so
 * each sample carries its own expected result. DumperSamples starts with the file name types,
 * which FilenameSample makes from one pattern, then adds a hand-laid packet for each other dumper.
 * Numbers in the bytes come back in the lines, and stored offsets have to match the layout, so a
 * change to a field must be carried through to both. Slot and HexLine do the padding for
 * fixed-width names and for hex lines.
 */
#include "packet_dumper_fixtures.h"

#include "inspector/docformat/packet_index.h"

#include <cstdio>

namespace {
Bytes Slot(const std::string& wideText, size_t slotBytes)
{
    ByteWriter slot;
    slot.wide(wideText);
    // A character takes two bytes and so does the terminator, so Legal uses 12 bytes of a 32-byte
    // slot and 20 are filled. The text must fit with its terminator, because the unsigned
    // subtraction would otherwise wrap to a huge count.
    slot.fill(slotBytes - slot.size());
    return slot.bytes;
}

// The first file-name type carries two tagged children; the others, which
// share its dumper, one.
DumperSample FilenameSample(BYTE type, bool first)
{
    ByteWriter data;
    std::vector<std::string> lines;
    if (first) {
        // Child count 2, the two child ids, one tag for each child, then the name. The ids are
        // absent from the lines because the cursor is moved past the child list before the dumper
        // runs.
        data.u16(2).u16(0).u16(0).u16(0x0011).u16(0x0022).wide("C:\\DOCS\\A.LXD");
        lines = {"Tag data = 0x0011", "Tag data = 0x0022", "Filename: C:\\DOCS\\A.LXD"};
    } else {
        // The type doubles as the tag, so these samples differ in their lines: 0x0C gives 0x000C.
        data.u16(1).u16(0).u16(type).wide("B.LXD");
        char tag[32];
        std::snprintf(tag, sizeof tag, "Tag data = 0x%04X", type);
        lines = {tag, "Filename: B.LXD"};
    }
    char name[32];
    std::snprintf(name, sizeof name, "file name 0x%02X", type);
    return {name, Packet(type, data.bytes, PKT_HAS_CHILD, 1), lines};
}
}

std::string HexLine(const std::string& columns, const std::string& ascii)
{
    std::string line = columns;
    // This would also cut longer text, but sixteen bytes take only 48 characters, so the ASCII
    // text starts at 51.
    line.resize(51, ' ');
    return line + ascii;
}

std::vector<DumperSample> DumperSamples()
{
    std::vector<DumperSample> samples;
    // The list is empty only while the first sample is built, so 0x07 gets the two-child form and
    // the other twelve types get one child.
    for (BYTE type : {0x07, 0x0C, 0x0F, 0x16, 0x17, 0x18, 0x19, 0x32, 0x33, 0x40, 0x49, 0x58, 0x59})
        samples.push_back(FilenameSample(type, samples.empty()));

    {
        ByteWriter data;
        // Kind, parent packet and parent type are followed by four bytes that give no line, then
        // the two names.
        data.u16(1).u16(0x1234).u16(0x07).u32(0).wide("A.LXD").wide("A long name.lxd");
        samples.push_back({"long file name", Packet(0x3F, data.bytes, 0, 1),
                           {"Long Filename", "Parent Packet = 0x1234", "Parent Type = 0x0007", "Parent Name: A.LXD",
                            "Long Filename: A long name.lxd"}});
    }
    {
        ByteWriter data;
        // Two bytes of count, four of offset and two four-byte sizes put the first block at 14, or
        // 0x0E. The blocks lie back to back without terminators, so only the sizes 3 and 2 divide
        // abc from de.
        data.u16(2).u32(14).u32(3).u32(2).text("abc").text("de");
        samples.push_back({"text blocks", Packet(0x08, data.bytes, PKT_MAP_TEXT, 1),
                           {"# of text blocks: 0x0002", "offset to first text block: 0x0000000E",
                            "size of text block : 0x00000003", "size of text block : 0x00000002", " ",
                            "Text Block data:", HexLine("61 62 63", "abc"), " ", " ", "Text Block data:",
                            HexLine("64 65", "de"), " "}});
    }
    {
        ByteWriter data;
        data.u16(0).u8(0x30).u8(0x01).wide("Intro");
        samples.push_back({"bookmark", Packet(0x09, data.bytes, 0, 1),
                           {"Reserved: 0x0000", "Flags: 0x30 (Paired, In Substructure, )", "Reserved: 0x01",
                            "Bookmark name: Intro"}});
    }
    {
        ByteWriter data;
        // A 32-byte style name, the level count, five numbering methods and four bytes that give
        // no line, so the names start at offset 42. Three levels are claimed, yet all five methods
        // and names are listed, empty ones too.
        data.raw(Slot("Legal", 32)).u8(3).u8(1).u8(2).u8(3).u8(4).u8(5).fill(4);
        for (const char* name : {"Part", "Section", "Clause", "", ""})
            data.raw(Slot(name, 32));
        samples.push_back({"counters", Packet(0x11, data.bytes, 0, 1),
                           {"Style name: Legal", "Levels Used 3", "Level 1 numbering method: 1",
                            "Level 2 numbering method: 2", "Level 3 numbering method: 3",
                            "Level 4 numbering method: 4", "Level 5 numbering method: 5", "Level 1 name: Part",
                            "Level 2 name: Section", "Level 3 name: Clause", "Level 4 name: ", "Level 5 name: "}});
    }
    {
        ByteWriter data;
        // The length covers the whole group, its own field included: four words and Ann with its
        // terminator make 8 + 8 = 16. The zero word is an empty optional name.
        data.u16(16).u16(5).u16(0x0001).u16(0).wide("Ann");
        // Three words, ten bytes for When and a ten-byte date give 26. The date is a two-byte
        // year, then month, day, hour, minute, second and three bytes of padding.
        data.u16(26).u16(14).u16(0x000C).wide("When").u16(1998).u8(3).u8(14).u8(9).u8(5).u8(7).fill(3);
        samples.push_back({"document summary", Packet(0x12, data.bytes, 0, 1),
                           {" ", "Document Summary data group # 0", "  Byte Length of field: 0x0010",
                            "  Tag ID: 0x0005  (Author)", "  Type flags: 0x0001 (Single line data, )",
                            "  No Optional name defined", "  Data- Ann", " ", "Document Summary data group # 1",
                            "  Byte Length of field: 0x001A", "  Tag ID: 0x000E  (Creation Date)",
                            "  Type flags: 0x000C (10 byte date, Read Only.)", "  Optional String name: When",
                            "  Data - 03/14/1998  09:05:07"}});
    }
    {
        ByteWriter data;
        // The font's id is the child itself, so it lies in front of the place where the cursor
        // stands when the dumper starts, and the dumper still has to show it. Behind the child
        // list comes only the point size.
        data.u16(1).u16(0x17).u16(3600);
        samples.push_back({"initial font", Packet(0x25, data.bytes, PKT_HAS_CHILD, 1),
                           {"(Initial Font Descriptor Prefix ID: 0x17)", "Point size (3600ths): 3600"}});
    }
    {
        ByteWriter data;
        // Count, five four-byte numbers, type, flags, hash and mark come to 28 bytes, and Body
        // adds 10, so the text starts at 38, or 0x26. The mark 28 is the offset just behind
        // itself; with that value no name is read and Body is the description.
        data.u16(1).u32(0x26).u32(2).u32(1).u32(0).u32(1).u8(2).u8(0x03).u16(0xBEEF).u16(28).wide("Body");
        // Two bytes for the paragraph block, one for the begin block and one for the extra block.
        // The end block has size 0 and gets no heading.
        data.u8(0xD1).u8(0xD2).u8(0xB0).u8(0xE0);
        samples.push_back({"style", Packet(0x30, data.bytes, PKT_MAP_TEXT, 1),
                           {"# of text blocks: 0x0001", "Offset to 1st text block: 0x00000026",
                            "Paragraph text size: 0x00000002", "Beginning style text size: 0x00000001",
                            "End style text size: 0x00000000", "Extra style text size: 0x00000001",
                            "Paragraph style", "Library style", "System style", "Style hash: 0xBEEF",
                            "Style description: Body", " ", "Paragraph-oriented begin info",
                            HexLine("D1 D2", "\xD1\xD2"), " ", " ", "Other begin information", HexLine("B0", "\xB0"),
                            " ", " ", "Extra information", HexLine("E0", "\xE0"), " "}});
    }
    {
        ByteWriter data;
        data.u16(0x00C8).u16(0x0700).u16(0x0460).u16(0x0190).u16(0).u16(0x0102);
        data.u8(1).u8(2).u8(3).u8(4).u8(5).u8(6).u8(7).u8(0).u8(8).u8(9).u16(5).wide("Arial");
        samples.push_back({"desired font", Packet(0x55, data.bytes, 0, 1),
                           {"Average char width: 0x00C8 (lxu's)", "Short ascender height: 0x0700 (PSU's)",
                            "X height: 0x0460 (PSU's)", "Decender height: 0x0190 (PSU's)", "Italic adjust: 0x0000",
                            "Primary family ID: 0x0102", "Scripting system: 0x01", "Primary character set: 0x02",
                            "Width (aspect ratio): 0x03", "Weight: 0x04", "Attributes: 0x05",
                            "General characteristics: 0x06", "Classification: 0x07", "Fill byte: 0x00",
                            "Font type: 0x08", "Font source file type: 0x09", "Typeface name length: 0x0005",
                            "Typeface name: Arial"}});
    }
    {
        ByteWriter data;
        // The sections follow one another without gaps, and their size words keep to no single
        // rule: COUNTER says 3 with one byte behind the word, CONTENT says 7 with seven. Take them
        // as values to print, not as the distance to the next section.
        data.u16(0x0050);
        // The 6 is the name's length in bytes, three characters without a terminator.
        data.u16(0x000A).u8(0x01).u8(0x01).u16(6).u16('F').u16('i').u16('g');
        data.u16(0x0003).u8(0x01);
        data.u16(0x0010).u8(0x02).u8(0x03).u8(0x04).u16(0x0102).u8(1).u8(2).u8(0x05).u16(0x0304).u8(0x06);
        data.u16(0x0506).u8(0x07).u16(0x0708);
        data.u16(0x0007).u8(0x08).u8(0x09).u8(0x0A).u16(2).u8(0xAA).u8(0xBB);
        data.u16(0x0009).u8(0x0B).u8(0x0C).u8(0x0D).u16(0x0E0F).u16(0x1011);
        // The override size takes in the two-byte flags: 4 means flags and two data bytes, and the
        // 2 in the fill section means flags alone, so no data heading follows there. The rendering
        // size in the content section counts data only.
        data.u16(0x0008).u8(0x12).u16(4).u16(0x1314).u8(0xCC).u8(0xDD);
        data.u16(0x0006).u8(0x15).u16(2).u16(0x1617);
        data.u16(0x0004).u8(0x18).u8(0x19);
        data.u16(0x0004).u8(0x1A).u8(0x1B);
        samples.push_back({"box style", Packet(0x41, data.bytes, 0, 1),
                           {"Total size of box data 0x0050",
                            " ",
                            "Size of NAME/LIBRARY data 0x000A",
                            "Box name/library prefix ID flags 0x01",
                            "Box library management flags 0x01",
                            "This is a Library style",
                            "Style Name: Fig",
                            " ",
                            "Size of COUNTER data 0x0003",
                            "Box counter prefix ID flags 0x01",
                            "Counter prefix ID appears at front of style",
                            " ",
                            "Size of POSITION data 0x0010",
                            "Box position prefix ID flags 0x02",
                            "General box flags 0x03",
                            "Box horziontal position flags 0x04",
                            "Box horziontal offset (LXU) 0x0102",
                            "Left column 0x01",
                            "Right column 0x02",
                            "Vertical position flags 0x05",
                            "Box vertical offset (LXU) 0x0304",
                            "Box width flags 0x06",
                            "Box width (LXU) 0x0506",
                            "Box height flags 0x07",
                            "Box height (LXU) 0x0708",
                            " ",
                            "Size of CONTENT data 0x0007",
                            "Box content prefix ID flags 0x08",
                            "Box content type flags 0x09",
                            "Box content alignment flags 0x0A",
                            "Total size of rendering data 0x0002",
                            " ",
                            "Render data:",
                            HexLine("AA BB", "\xAA\xBB"),
                            " ",
                            " ",
                            "Size of CAPTION data 0x0009",
                            "Caption prefix ID flags 0x0B",
                            "Caption position flags 0x0C",
                            "Caption formatting flags 0x0D",
                            "Caption formatted width 0x0E0F",
                            "Caption alignment offset 0x1011",
                            " ",
                            "Size of BORDER data 0x0008",
                            "Box border prefix ID flags 0x12",
                            "Size of border template override data 0x0004",
                            "Border template override flags 0x1314",
                            " ",
                            "Border template data:",
                            HexLine("CC DD", "\xCC\xDD"),
                            " ",
                            " ",
                            "Size of FILL data 0x0006",
                            "Box fill prefix ID flags 0x15",
                            "Size of fill style override data 0x0002",
                            "Fill style override flags 0x1617",
                            " ",
                            "Size of WRAPPING data 0x0004",
                            "Box wrapping prefix ID flags 0x18",
                            "Wrapping flags 0x19",
                            " ",
                            "Size of HYPERTEXT data 0x0004",
                            "Box hpyertext prefix ID flags 0x1A",
                            "Hypertext flags 0x1B"}});
    }
    return samples;
}
