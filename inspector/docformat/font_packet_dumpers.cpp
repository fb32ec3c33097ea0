// Initial-font and desired-font packets.
#include "packet_dumpers.h"

#include "dump_cursor.h"
#include "packet_field_printers.h"

namespace {
constexpr FieldLine DESIRED_FONT_FIELDS[] = {
    {FIELD_U16, "Average char width: 0x%04X (lxu's)"},
    {FIELD_U16, "Short ascender height: 0x%04X (PSU's)"},
    {FIELD_U16, "X height: 0x%04X (PSU's)"},
    {FIELD_U16, "Decender height: 0x%04X (PSU's)"},
    {FIELD_U16, "Italic adjust: 0x%04X"},
    {FIELD_U16, "Primary family ID: 0x%04X"},
    {FIELD_U8, "Scripting system: 0x%02X"},
    {FIELD_U8, "Primary character set: 0x%02X"},
    {FIELD_U8, "Width (aspect ratio): 0x%02X"},
    {FIELD_U8, "Weight: 0x%02X"},
    {FIELD_U8, "Attributes: 0x%02X"},
    {FIELD_U8, "General characteristics: 0x%02X"},
    {FIELD_U8, "Classification: 0x%02X"},
    {FIELD_U8, "Fill byte: 0x%02X"},
    {FIELD_U8, "Font type: 0x%02X"},
    {FIELD_U8, "Font source file type: 0x%02X"},
};
}

void DumpInitialFontPacket(const PacketEntry&, unsigned)
{
    // The font descriptor is the last child id. Without a child list there is
    // nothing before the cursor, and both fields are read from the start.
    MoveCursorTo(g_cursor.pos >= 2 ? g_cursor.pos - 2 : 0);
    PrintU16("(Initial Font Descriptor Prefix ID: 0x%02X)");
    PrintU16("Point size (3600ths): %d");
}

void DumpDesiredFontPacket(const PacketEntry&, unsigned)
{
    PrintFieldLines(DESIRED_FONT_FIELDS);
    if (PrintU16("Typeface name length: 0x%04X") != 0)
        PrintWideString("Typeface name: ");
}
