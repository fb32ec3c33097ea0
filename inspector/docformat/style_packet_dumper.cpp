// Style packets: text-block map, sizes, type and flags, names, then the
// style's code as hex.
#include "packet_dumpers.h"

#include "dump_cursor.h"
#include "dump_sinks.h"
#include "packet_field_printers.h"
#include "packet_list.h"

namespace {
constexpr LPCSTR STYLE_TYPE_NAMES[] = {
    "Open style", "Pared style", "Paragraph style", "Deleted (including codes)", "Deleted (leaving codes)",
};

// Bit 0 clear reads "Local style" in its place.
constexpr LPCSTR STYLE_FLAG_NAMES[8] = {
    "Library style",
    "System style",
    "Enter turns style off",
    "Enter sturs style back on again",
    "Style includes other styles",
    "Reserved",
    "Reserved",
    "Reserved",
};

struct TextPart
{
    LPCSTR title;
    DWORD size;
};

void DumpStyleType(BYTE type)
{
    if (type < sizeof STYLE_TYPE_NAMES / sizeof STYLE_TYPE_NAMES[0])
        EmitLine(g_hDetailList, STYLE_TYPE_NAMES[type]);
}

void DumpStyleFlags(BYTE flags)
{
    for (unsigned bit = 0; bit < 8; ++bit) {
        if (TestBit(flags, bit))
            EmitLine(g_hDetailList, STYLE_FLAG_NAMES[bit]);
        else if (bit == 0)
            EmitLine(g_hDetailList, "Local style");
    }
}
}

void DumpStylePacket(const PacketEntry&, unsigned)
{
    PrintU16("# of text blocks: 0x%04X");
    PrintU32("Offset to 1st text block: 0x%08X");
    const TextPart parts[] = {
        {"Paragraph-oriented begin info", PrintU32("Paragraph text size: 0x%08X")},
        {"Other begin information", PrintU32("Beginning style text size: 0x%08X")},
        {"End information", PrintU32("End style text size: 0x%08X")},
        {"Extra information", PrintU32("Extra style text size: 0x%08X")},
    };
    DumpStyleType(CursorU8());
    DumpStyleFlags(CursorU8());
    PrintU16("Style hash: 0x%04X");

    // A name is present when this word does not point just behind itself.
    WORD nameMark = CursorU16();
    if (nameMark != g_cursor.pos)
        PrintWideString("Style name: ");
    PrintWideString("Style description: ");

    for (const TextPart& part : parts)
        if (part.size != 0)
            DumpTitledHex(part.title, part.size);
}
