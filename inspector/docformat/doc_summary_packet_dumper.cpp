// Extended document summary: tagged groups up to the end of the packet.
#include "packet_dumpers.h"

#include "dump_cursor.h"
#include "dump_sinks.h"
#include "packet_field_printers.h"

#include <cstdio>

namespace {
constexpr LPCSTR SUMMARY_TAG_NAMES[] = {
    "!UNDEFINED",      "Abstract",         "Account",          "Address",        "Attachments",
    "Author",          "Authorization",    "Bill To",          "Blind Copy",     "Carbon Copy",
    "Category",        "Checked By",       "Client",           "Comments",       "Creation Date",
    "Date Completed",  "Department",       "Descriptive Name", "Descriptive Type", "Destination",
    "Disposition",     "Division",         "Document number",  "Editor",         "Forward To",
    "Group",           "Keywords",         "Language",         "MailStop",       "Matter",
    "Office",          "Owner",            "Project",          "Publisher",      "Purpose",
    "Received From",   "Recorded By",      "Recorded Date",    "Reference",      "Revision Date",
    "Revision Notes",  "Revision number",  "Section",          "Security",       "Source",
    "Status",          "Subject",          "Telephone number", "Typist",         "Version Date",
    "Version Notes",   "Version number",
};
static_assert(sizeof SUMMARY_TAG_NAMES / sizeof SUMMARY_TAG_NAMES[0] == 52, "tags 0 to 51 have names");

constexpr unsigned DATE_FLAG_BIT = 2;

constexpr FlagName TYPE_FLAGS[] = {
    {0, "Single line data, "}, {1, "Multi line data, "}, {DATE_FLAG_BIT, "10 byte date, "}, {3, "Read Only."},
};

// A word of 0 at the cursor stands for an absent field: it is skipped.
bool SkipAbsentField()
{
    DumpCursor peek = g_cursor;
    if (ReadU16(peek) != 0)
        return false;
    CursorSkip(2);
    return true;
}

void DumpTag()
{
    WORD tag = CursorU16();
    char line[120];
    if (tag < sizeof SUMMARY_TAG_NAMES / sizeof SUMMARY_TAG_NAMES[0])
        std::snprintf(line, sizeof line, "  Tag ID: 0x%04X  (%s)", tag, SUMMARY_TAG_NAMES[tag]);
    else
        std::snprintf(line, sizeof line, "  Tag ID: 0x%04X", tag);
    EmitLine(g_hDetailList, line);
}

void DumpDate()
{
    WORD year = CursorU16();
    BYTE month = CursorU8();
    BYTE day = CursorU8();
    BYTE hour = CursorU8();
    BYTE minute = CursorU8();
    BYTE second = CursorU8();
    CursorSkip(3);
    char line[120];
    std::snprintf(line, sizeof line, "  Data - %02d/%02d/%04d  %02d:%02d:%02d", month, day, year, hour, minute,
                  second);
    EmitLine(g_hDetailList, line);
}

// false when the group runs past the packet's data.
bool DumpGroup(unsigned group)
{
    EmitLine(g_hDetailList, " ");
    EmitValueLine("Document Summary data group # %d", group);
    DWORD start = g_cursor.pos;
    WORD length = PrintU16("  Byte Length of field: 0x%04X");
    if (start + length > g_cursor.limit) {
        EmitLine(g_hDetailList, "  Error, size is beyond end of packet.");
        return false;
    }
    DumpTag();
    WORD typeFlags = CursorU16();
    PrintFlagsLine("  Type flags: 0x%04X (", typeFlags, TYPE_FLAGS);

    if (SkipAbsentField())
        EmitLine(g_hDetailList, "  No Optional name defined");
    else
        PrintWideString("  Optional String name: ");

    if (SkipAbsentField())
        EmitLine(g_hDetailList, "  No data defined");
    else if (TestBit(typeFlags, DATE_FLAG_BIT))
        DumpDate();
    else
        PrintWideString("  Data- ");
    return true;
}
}

void DumpDocSummaryPacket(const PacketEntry&, unsigned)
{
    // Each group reads at least its length word, so the walk ends at the limit.
    for (unsigned group = 0; g_cursor.pos < g_cursor.limit; ++group)
        if (!DumpGroup(group))
            return;
}
