#include "example_document.h"

#include "inspector/docformat/packet_index.h"
#include "tests/inspector/fixtures/compound_builder.h"

#include <vector>

namespace {
enum PacketType : BYTE
{
    NATIVE_FILENAME = 0x07,
    GENERAL_TEXT = 0x08,
    BOOKMARK = 0x09,
    COUNTERS = 0x11,
    EXTENDED_SUMMARY = 0x12,
    FONT_NAME_LIST = 0x20,
    INITIAL_FONT = 0x25,
    STYLE_DATA = 0x30,
    LONG_FILENAME = 0x3F,
    BOX_STYLE = 0x41,
    DESIRED_FONT = 0x55,
};

enum FunctionGroup : BYTE
{
    PAGE_GROUP = 0xD1,
    PARAGRAPH_GROUP = 0xD3,
    CHARACTER_GROUP = 0xD4,
    STYLE_GROUP = 0xDD,
};

const BYTE PREFIX_IDS_FOLLOW = 0x80;
const BYTE HARD_RETURN = 0x0A;

// A variable-length function: group, subfunction, size, flags, the packets
// it refers to, non-deletable and deletable data, then size and group again.
Bytes Function(BYTE group, BYTE subfunction, const std::vector<WORD>& packets, const Bytes& fixed,
               const Bytes& deletable = {})
{
    size_t size = 5 + (packets.empty() ? 0 : 1 + 2 * packets.size()) + 2 + fixed.size() + deletable.size() + 3;
    ByteWriter w;
    w.u8(group).u8(subfunction).u16(static_cast<unsigned>(size));
    w.u8(packets.empty() ? 0 : PREFIX_IDS_FOLLOW);
    if (!packets.empty()) {
        w.u8(static_cast<unsigned>(packets.size()));
        for (WORD id : packets)
            w.u16(id);
    }
    w.u16(static_cast<unsigned>(fixed.size())).raw(fixed).raw(deletable);
    w.u16(static_cast<unsigned>(size)).u8(group);
    return w.bytes;
}

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

Bytes Wide(const std::string& text)
{
    return ByteWriter().wide(text).bytes;
}

// A wide name in a slot of fixed size.
Bytes Slot(const std::string& text, size_t slotBytes)
{
    ByteWriter slot;
    slot.wide(text).fill(slotBytes - slot.size());
    return slot.bytes;
}

// Metrics, classification and the typeface name (its length in characters).
Bytes DesiredFont(WORD averageWidth, BYTE weight, const std::string& typeface)
{
    ByteWriter font;
    font.u16(averageWidth).u16(0x0700).u16(0x0460).u16(0x0190).u16(0).u16(0x0102);
    font.u8(1).u8(0).u8(5).u8(weight).u8(0).u8(0x20).u8(1).u8(0).u8(1).u8(2);
    font.u16(static_cast<unsigned>(typeface.size())).wide(typeface);
    return font.bytes;
}

// A paragraph style with one text block, its paragraph codes. The child is
// the style's font; the word before the names points at the description.
Bytes ParagraphStyle(WORD font, WORD hash, const std::string& name, const std::string& description,
                     const Bytes& paragraphCodes)
{
    const BYTE PARAGRAPH_STYLE = 2;
    const BYTE ENTER_TURNS_STYLE_OFF = 0x04;
    const DWORD namesAt = 4 + 2 + 4 + 4 * 4 + 1 + 1 + 2 + 2;
    DWORD descriptionAt = namesAt + static_cast<DWORD>(Wide(name).size());
    DWORD textAt = descriptionAt + static_cast<DWORD>(Wide(description).size());

    ByteWriter style;
    style.u16(1).u16(font);
    style.u16(1).u32(textAt);
    style.u32(static_cast<uint32_t>(paragraphCodes.size())).u32(0).u32(0).u32(0);
    style.u8(PARAGRAPH_STYLE).u8(ENTER_TURNS_STYLE_OFF).u16(hash).u16(descriptionAt);
    style.raw(Wide(name)).raw(Wide(description)).raw(paragraphCodes);
    return style.bytes;
}

// Text blocks behind their map: count, offset of the first, the sizes.
Bytes TextBlocks(const std::vector<std::string>& blocks)
{
    ByteWriter packet;
    packet.u16(static_cast<unsigned>(blocks.size())).u32(static_cast<uint32_t>(2 + 4 + 4 * blocks.size()));
    for (const std::string& block : blocks)
        packet.u32(static_cast<uint32_t>(block.size()));
    for (const std::string& block : blocks)
        packet.text(block);
    return packet.bytes;
}

// One group of the extended summary: its length, tag, type flags, no
// optional name, then the data.
const WORD SINGLE_LINE = 0x0001;
const WORD DATE_READ_ONLY = 0x000C;

Bytes SummaryGroup(WORD tag, WORD typeFlags, const Bytes& data)
{
    return ByteWriter().u16(static_cast<unsigned>(8 + data.size())).u16(tag).u16(typeFlags).u16(0).raw(data).bytes;
}

Bytes SummaryDate(WORD year, BYTE month, BYTE day, BYTE hour, BYTE minute)
{
    return ByteWriter().u16(year).u8(month).u8(day).u8(hour).u8(minute).u8(0).fill(3).bytes;
}

// A section of a box style: its size, then its fields.
Bytes BoxSection(const ByteWriter& fields)
{
    return ByteWriter().u16(static_cast<unsigned>(fields.size())).raw(fields.bytes).bytes;
}

// The built-in figure box: two inches wide, one and a half high, anchored
// to the paragraph, with a caption below and a thin border.
Bytes FigureBoxStyle()
{
    const WORD FIGURE_BOX = 0;
    ByteWriter sections;
    sections.raw(BoxSection(ByteWriter().u8(0).u8(0).u16(FIGURE_BOX)));
    sections.raw(BoxSection(ByteWriter().u8(0)));
    sections.raw(BoxSection(ByteWriter()
                                .u8(0).u8(0x01)
                                .u8(0x02).u16(0).u8(1).u8(1)
                                .u8(0x01).u16(0)
                                .u8(0x00).u16(2880)
                                .u8(0x00).u16(2160)));
    sections.raw(BoxSection(ByteWriter().u8(0).u8(0x01).u8(0x11).u16(0)));
    sections.raw(BoxSection(ByteWriter().u8(0).u8(0x02).u8(0x00).u16(2880).u16(0)));
    sections.raw(BoxSection(ByteWriter().u8(0).u16(2).u16(0x0001)));
    sections.raw(BoxSection(ByteWriter().u8(0).u16(2).u16(0x0000)));
    sections.raw(BoxSection(ByteWriter().u8(0).u8(0x03)));
    sections.raw(BoxSection(ByteWriter().u8(0).u8(0x00)));
    return ByteWriter().u16(static_cast<unsigned>(sections.size())).raw(sections.bytes).bytes;
}
}

Bytes ExampleDocument()
{
    DocumentBuilder builder;
    builder.header = StandardHeader(FILETYPE_DOCUMENT);

    // Ids follow the order of adding, from 1. The use counts, the last
    // argument where they are not 0, are the references of the document
    // area's codes.
    WORD fontNames = static_cast<WORD>(builder.addPacket(Packet(
        FONT_NAME_LIST, ByteWriter().raw(Wide("Times New Roman")).raw(Wide("Arial")).raw(Wide("Courier New")).bytes,
        0, 1)));
    WORD bodyFont =
        static_cast<WORD>(builder.addPacket(Packet(DESIRED_FONT, DesiredFont(0x0258, 4, "Times New Roman"), 0, 2)));
    WORD headingFont = static_cast<WORD>(builder.addPacket(Packet(DESIRED_FONT, DesiredFont(0x0384, 7, "Arial"), 0, 2)));
    WORD headingStyle = static_cast<WORD>(builder.addPacket(
        Packet(STYLE_DATA,
               ParagraphStyle(headingFont, 0x5A3C, "Heading 1", "Title of the letter",
                              Function(PARAGRAPH_GROUP, 0x04, {}, ByteWriter().u16(0).bytes)),
               PKT_HAS_CHILD | PKT_MAP_TEXT, 1)));
    builder.addPacket(Packet(INITIAL_FONT, ByteWriter().u16(1).u16(bodyFont).u16(12 * 3600).bytes, PKT_HAS_CHILD));
    builder.addPacket(Packet(EXTENDED_SUMMARY,
                             ByteWriter()
                                 .raw(SummaryGroup(5, SINGLE_LINE, Wide("A. Writer")))
                                 .raw(SummaryGroup(46, SINGLE_LINE, Wide("Quarterly letter")))
                                 .raw(SummaryGroup(14, DATE_READ_ONLY, SummaryDate(1998, 3, 14, 9, 5)))
                                 .bytes));
    WORD fileName = static_cast<WORD>(builder.addPacket(Packet(NATIVE_FILENAME, Wide("C:\\DOCS\\EXAMPLE.LXD"))));
    builder.addPacket(Packet(LONG_FILENAME,
                             ByteWriter()
                                 .u16(1).u16(fileName).u16(NATIVE_FILENAME).u32(0)
                                 .wide("EXAMPLE.LXD").wide("Quarterly letter to our readers.lxd")
                                 .bytes));
    builder.addPacket(Packet(GENERAL_TEXT, TextBlocks({"Quarterly letter", "Sales and Marketing"}), PKT_MAP_TEXT));
    const BYTE PAIRED = 0x10;
    builder.addPacket(Packet(BOOKMARK, ByteWriter().u16(0).u8(PAIRED).u8(0).wide("Greeting").bytes));
    builder.addPacket(Packet(COUNTERS,
                             ByteWriter()
                                 .raw(Slot("Outline", 32))
                                 .u8(3).u8(1).u8(2).u8(3).u8(3).u8(3).fill(4)
                                 .raw(Slot("Chapter", 32)).raw(Slot("Section", 32)).raw(Slot("Paragraph", 32))
                                 .raw(Slot("", 32)).raw(Slot("", 32))
                                 .bytes));
    builder.addPacket(Packet(BOX_STYLE, FigureBoxStyle()));

    ByteWriter area;
    area.raw(Function(PAGE_GROUP, 0x01, {}, ByteWriter().u16(1440).u16(1440).bytes));
    area.raw(Function(CHARACTER_GROUP, 0x1A, {fontNames, headingFont}, ByteWriter().u16(0x0384).bytes));
    area.raw(Function(STYLE_GROUP, 0x02, {headingStyle}, ByteWriter().u16(1).bytes));
    area.raw(Text("Quarterly report")).u8(HARD_RETURN);
    area.raw(Function(CHARACTER_GROUP, 0x1A, {headingFont}, ByteWriter().u16(0x0384).bytes));
    area.raw(Function(CHARACTER_GROUP, 0x1A, {bodyFont}, ByteWriter().u16(0x0258).bytes));
    area.raw(Function(PARAGRAPH_GROUP, 0x04, {}, ByteWriter().u16(720).bytes));
    area.raw(Text("Dear reader,")).u8(HARD_RETURN).u8(HARD_RETURN);
    area.raw(Text("sales rose in every region this quarter.")).u8(HARD_RETURN);
    area.raw(Function(CHARACTER_GROUP, 0x1A, {bodyFont}, ByteWriter().u16(0x0258).bytes));
    area.raw(Text("Regards,")).u8(HARD_RETURN).raw(Text("A. Writer")).u8(HARD_RETURN);
    builder.documentArea = area.bytes;
    return builder.build();
}

bool WriteExampleDocument(const std::string& path)
{
    // The word processor stamps its documents' root storage with a class id;
    // the example carries one of its own so the Info page has one to show.
    static const GUID exampleClass = {0x4c584430, 0x0007, 0x0001, {0x80, 0x00, 0x51, 0x44, 0x56, 0x00, 0x00, 0x07}};
    return WriteCompoundFile(path, StandardCompoundLayout(ExampleDocument()), &exampleClass);
}
