#include "example_document.h"

#include "tests/support/compound_builder.h"

#include <vector>

namespace {
enum PacketType : BYTE
{
    DOCUMENT_SUMMARY = 0x03,
    NATIVE_FILENAME = 0x07,
    FONT_NAME_LIST = 0x20,
    INITIAL_FONT = 0x25,
    STYLE_DATA = 0x30,
    DESIRED_FONT = 0x55,
};

enum FunctionGroup : BYTE
{
    PAGE_GROUP = 0xD1,
    PARAGRAPH_GROUP = 0xD3,
    CHARACTER_GROUP = 0xD4,
    STYLE_GROUP = 0xDD,
};

const BYTE PKT_HAS_CHILD = 0x01;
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

PacketSpec Packet(BYTE type, WORD uses, const Bytes& data, BYTE flags = 0)
{
    PacketSpec packet;
    packet.type = type;
    packet.flags = flags;
    packet.useCount = uses;
    packet.data = data;
    return packet;
}
}

Bytes ExampleDocument()
{
    DocumentBuilder builder;
    builder.header = StandardHeader(FILETYPE_DOCUMENT);

    // Ids follow the order of adding: 1 to 6.
    WORD fontNames = static_cast<WORD>(builder.addPacket(Packet(
        FONT_NAME_LIST, 1, ByteWriter().raw(Wide("Times New Roman")).raw(Wide("Arial")).raw(Wide("Courier New")).bytes)));
    WORD bodyFont = static_cast<WORD>(builder.addPacket(
        Packet(DESIRED_FONT, 2, ByteWriter().u16(0x0258).u16(400).raw(Wide("Times New Roman")).bytes)));
    WORD headingFont = static_cast<WORD>(
        builder.addPacket(Packet(DESIRED_FONT, 3, ByteWriter().u16(0x0384).u16(700).raw(Wide("Arial")).bytes)));
    WORD headingStyle = static_cast<WORD>(builder.addPacket(Packet(
        STYLE_DATA, 1, ByteWriter().u16(1).u16(headingFont).raw(Wide("Heading 1")).bytes, PKT_HAS_CHILD)));
    builder.addPacket(Packet(INITIAL_FONT, 0, ByteWriter().u16(bodyFont).u16(0x0258).bytes));
    builder.addPacket(Packet(DOCUMENT_SUMMARY, 0,
                             ByteWriter().raw(Wide("Quarterly letter")).raw(Wide("A. Writer")).raw(Wide("Example")).bytes));
    builder.addPacket(Packet(NATIVE_FILENAME, 0, Text("C:\\DOCS\\EXAMPLE.LXD")));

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
    return WriteCompoundFile(path, StandardCompoundLayout(ExampleDocument()));
}
