// Box-style packets: ten sections, each led by its size; the sizes are shown,
// not used to skip.
#include "packet_dumpers.h"

#include "dump_cursor.h"
#include "dump_sinks.h"
#include "packet_field_printers.h"
#include "packet_list.h"

namespace {
constexpr LPCSTR BUILT_IN_BOX_STYLES[] = {"Figure Box", "Table Box", "User Box", "Equation Box", "Button Box"};

constexpr FieldLine POSITION_FIELDS[] = {
    {FIELD_U16, "Size of POSITION data 0x%04X"},
    {FIELD_U8, "Box position prefix ID flags 0x%02X"},
    {FIELD_U8, "General box flags 0x%02X"},
    {FIELD_U8, "Box horziontal position flags 0x%02X"},
    {FIELD_U16, "Box horziontal offset (LXU) 0x%04X"},
    {FIELD_U8, "Left column 0x%02X"},
    {FIELD_U8, "Right column 0x%02X"},
    {FIELD_U8, "Vertical position flags 0x%02X"},
    {FIELD_U16, "Box vertical offset (LXU) 0x%04X"},
    {FIELD_U8, "Box width flags 0x%02X"},
    {FIELD_U16, "Box width (LXU) 0x%04X"},
    {FIELD_U8, "Box height flags 0x%02X"},
    {FIELD_U16, "Box height (LXU) 0x%04X"},
};

constexpr FieldLine CONTENT_FIELDS[] = {
    {FIELD_U16, "Size of CONTENT data 0x%04X"},
    {FIELD_U8, "Box content prefix ID flags 0x%02X"},
    {FIELD_U8, "Box content type flags 0x%02X"},
    {FIELD_U8, "Box content alignment flags 0x%02X"},
};

constexpr FieldLine CAPTION_FIELDS[] = {
    {FIELD_U16, "Size of CAPTION data 0x%04X"},
    {FIELD_U8, "Caption prefix ID flags 0x%02X"},
    {FIELD_U8, "Caption position flags 0x%02X"},
    {FIELD_U8, "Caption formatting flags 0x%02X"},
    {FIELD_U16, "Caption formatted width 0x%04X"},
    {FIELD_U16, "Caption alignment offset 0x%04X"},
};

constexpr FieldLine WRAPPING_FIELDS[] = {
    {FIELD_U16, "Size of WRAPPING data 0x%04X"},
    {FIELD_U8, "Box wrapping prefix ID flags 0x%02X"},
    {FIELD_U8, "Wrapping flags 0x%02X"},
};

constexpr FieldLine HYPERTEXT_FIELDS[] = {
    {FIELD_U16, "Size of HYPERTEXT data 0x%04X"},
    {FIELD_U8, "Box hpyertext prefix ID flags 0x%02X"},
    {FIELD_U8, "Hypertext flags 0x%02X"},
};

void EndSection()
{
    EmitLine(g_hDetailList, " ");
}

void DumpNameSection()
{
    PrintU16("Size of NAME/LIBRARY data 0x%04X");
    PrintU8("Box name/library prefix ID flags 0x%02X");
    if (TestBit(PrintU8("Box library management flags 0x%02X"), 0))
        EmitLine(g_hDetailList, "This is a Library style");
    // Above 0 the byte length of the name; 0 down to -4 a built-in style.
    SHORT name = static_cast<SHORT>(CursorU16());
    if (name > 0)
        PrintFixedWideString(static_cast<unsigned>(name), "Style Name: ");
    else if (name > -5)
        EmitLine(g_hDetailList, BUILT_IN_BOX_STYLES[-name]);
    else
        EmitLine(g_hDetailList, "Undefined box style name");
    EndSection();
}

void DumpCounterSection()
{
    PrintU16("Size of COUNTER data 0x%04X");
    if (TestBit(PrintU8("Box counter prefix ID flags 0x%02X"), 0))
        EmitLine(g_hDetailList, "Counter prefix ID appears at front of style");
    EndSection();
}

void DumpContentSection()
{
    PrintFieldLines(CONTENT_FIELDS);
    WORD render = PrintU16("Total size of rendering data 0x%04X");
    if (render != 0)
        DumpTitledHex("Render data:", render);
    EndSection();
}

// A template override: its size word s counts the flags word, then s - 2 bytes.
struct OverrideSection
{
    LPCSTR sectionSize;
    LPCSTR prefixFlags;
    LPCSTR overrideSize;
    LPCSTR overrideFlags;
    LPCSTR title;
    bool signedSize;
};

constexpr OverrideSection BORDER_SECTION = {
    "Size of BORDER data 0x%04X",
    "Box border prefix ID flags 0x%02X",
    "Size of border template override data 0x%04X",
    "Border template override flags 0x%04X",
    "Border template data:",
    true,
};

constexpr OverrideSection FILL_SECTION = {
    "Size of FILL data 0x%04X",
    "Box fill prefix ID flags 0x%02X",
    "Size of fill style override data 0x%04X",
    "Fill style override flags 0x%04X",
    "Fill data:",
    false,
};

void DumpOverrideSection(const OverrideSection& section)
{
    PrintU16(section.sectionSize);
    PrintU8(section.prefixFlags);
    WORD size = PrintU16(section.overrideSize);
    PrintU16(section.overrideFlags);
    long data = section.signedSize ? static_cast<SHORT>(size) : static_cast<long>(size);
    if (data > 2)
        DumpTitledHex(section.title, static_cast<DWORD>(data - 2));
    EndSection();
}
}

void DumpBoxStylePacket(const PacketEntry&, unsigned)
{
    PrintU16("Total size of box data 0x%04X");
    EndSection();
    DumpNameSection();
    DumpCounterSection();
    PrintFieldLines(POSITION_FIELDS);
    EndSection();
    DumpContentSection();
    PrintFieldLines(CAPTION_FIELDS);
    EndSection();
    DumpOverrideSection(BORDER_SECTION);
    DumpOverrideSection(FILL_SECTION);
    PrintFieldLines(WRAPPING_FIELDS);
    EndSection();
    PrintFieldLines(HYPERTEXT_FIELDS);
}
