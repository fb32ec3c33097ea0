// The small subfunction dumpers: widow/orphan, lines to display, style
// functions, formatter flags and delay codes.
#include "dump_cursor.h"
#include "dump_sinks.h"
#include "packet_field_printers.h"
#include "subfunction_routines.h"

namespace {
// A style function of this size ends right behind its fixed fields.
constexpr WORD STYLE_FUNCTION_WITHOUT_DELETABLE = 10;

constexpr FieldLine FORMATTER_MARGINS[] = {
    {FIELD_U16, "New left margin 0x%04X (lxu's)"},
    {FIELD_U16, "New right margin 0x%04X (lxu's)"},
    {FIELD_U16, "New temp left margin 0x%04X (lxu's)"},
    {FIELD_U16, "New temp right margin 0x%04X (lxu's)"},
};

constexpr FieldLine DELAY_CODES_FIELDS[] = {
    {FIELD_U16, "Previous delay codes prefix ID 0x%04X"},
    {FIELD_U16, "Next delay codes prefix ID 0x%04X"},
};
}

void DumpWidowOrphan()
{
    EmitLine(g_hDetailList, TestBit(CursorU8(), 0) ? "Widow/Orphan state = ON" : "Widow/Orphan state = OFF");
    DumpDeletableRest();
}

void DumpLinesToDisplay()
{
    PrintU16("Lines of text to display 0x%04X");
    DumpDeletableRest();
}

void DumpStyleHash()
{
    PrintU16("Hash value: 0x%04X");
    PrintU8("System Style #: 0x%02X");
    DumpDeletableRest();
}

void DumpStyleNoDeletable()
{
    if (g_dumpFunction.size == STYLE_FUNCTION_WITHOUT_DELETABLE)
        EmitLine(g_hDetailList, "No Deletable data.");
    else if (g_dumpFunction.size > STYLE_FUNCTION_WITHOUT_DELETABLE)
        DumpDeletableRest();
}

void DumpFormatterFlags()
{
    PrintU8("LF5_ flags 0x%02X");
    BYTE state = CursorU8();
    PrintU8("Initial format flags 0x%02X");
    EmitLine(g_hDetailList, TestBit(state, 0) ? "   (Already formatted)" : "   (Initial formatting)");
    PrintFieldLines(FORMATTER_MARGINS);
}

void DumpDelayCodes()
{
    PrintFieldLines(DELAY_CODES_FIELDS);
}
