/*
 * Walks the records one after another: it reads a header, finds the handler by type, lets it
 * decode the body, and goes on until the End record, the end of the data or a stop.
 * DumpNestedRecords does the same for an image inside a record, so a handler can lead back into
 * the loop. Both share the position, record end and record count held in globals.
 */
#include "record_loop.h"

#include "field_readers.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "record_codes.h"
#include "record_framing.h"
#include "record_handlers.h"
#include "record_types.h"

#include "inspector/docformat/dump_sinks.h"

namespace {
// The header mode's own names, "BackDrop" and "Reserved" included.
const char* const HEADER_CLASS_NAMES[] = {
    "Unknown Record Class", "Reserved", "Button",    "Page",     "Client",
    "BackDrop",             "Shadow",   "Extrusion", "Line Cap", "Line Join",
};
constexpr int HEADER_CLASS_COUNT = sizeof HEADER_CLASS_NAMES / sizeof HEADER_CLASS_NAMES[0];
// The header mode names types up to Poster Settings only.
constexpr WORD LAST_HEADER_NAMED_TYPE = RECORD_POSTER_SETTINGS;

// BeginRecord, counted; a silent walk looking for a record number ends there.
WORD StartRecord()
{
    WORD recordClass = BeginRecord();
    if (recordClass == NO_MORE_RECORDS)
        return NO_MORE_RECORDS;
    ++g_gfxRecordCount;
    // The record number sought counts from 0, so 0 stops at the first record. BeginRecord has set
    // g_gfxRecordStart by then, which leaves it at the record that was found.
    if (g_gfxRecordCount - 1 == g_gfxStopRecord) {
        g_gfxWalkStopped = TRUE;
        return NO_MORE_RECORDS;
    }
    return recordClass;
}

void SkipUnknownRecord(WORD type)
{
    EmitGfxLine("Unknown opcode %xh (%d). ", static_cast<unsigned>(type), static_cast<int>(type));
    if (!g_gfxTerse) {
        unsigned long offset = g_gfxPos - 1;
        EmitGfxLine("    File Offset %lxh (%lu) ", offset, offset);
    }
    DWORD length = ReadRecordLength(ANY_RECORD_LENGTH);
    SkipBytes(static_cast<long>(length));
}

RecordHandler HandlerOf(WORD type)
{
    // Type 0 and types above the limit never index the table.
    return type >= 1 && type <= RECORD_TYPE_COUNT ? g_recordHandlers[type] : nullptr;
}

void EmitHeaderLine()
{
    EmitLine(g_hGfxList, g_gfxLine);
}

const char* SizedHexFormat(DWORD value, const char* byteForm, const char* wordForm, const char* dwordForm)
{
    // Widths follow the stored forms: 0xFE prints as 0xFE, 0xFF as 0x00FF, and 0x12345 as
    // 0x00012345.
    if (value <= 0xFE)
        return byteForm;
    return value <= 0x8000 ? wordForm : dwordForm;
}

// Must start with the reader on a class byte. It reads the header itself and not through
// BeginRecord, so the record is not counted and the previous record's end is not checked.
void DumpRecordHeader()
{
    EmitLine(g_hGfxList, "Header Information:");
    FormatGfxLine("  File offset  = 0x%08X", static_cast<unsigned>(g_gfxPos));
    EmitHeaderLine();
    BYTE recordClass = ReadByte();
    FormatGfxLine("  Class        = 0x%02X (%s)", recordClass,
                  HEADER_CLASS_NAMES[recordClass < HEADER_CLASS_COUNT ? recordClass : 0]);
    EmitHeaderLine();
    BYTE type = ReadByte();
    if (type >= 1 && type <= LAST_HEADER_NAMED_TYPE)
        FormatGfxLine("  Record Type  = 0x%02X (%s)", type, RecordTypeName(type));
    else
        FormatGfxLine("  Record Type  = 0x%02X", type);
    EmitHeaderLine();
    DWORD extensions = ReadVarInt();
    FormatGfxLine(SizedHexFormat(extensions, "  Extensions   = 0x%02X", "  Extensions   = 0x%04X",
                                 "  Extensions   = 0x%08X"),
                  static_cast<unsigned>(extensions));
    EmitHeaderLine();
    DWORD length = ReadVarInt();
    FormatGfxLine(SizedHexFormat(length, "  Record Length= 0x%02X", "  Record Length= 0x%04X",
                                 "  Record Length= 0x%08X"),
                  static_cast<unsigned>(length));
    EmitHeaderLine();
    EmitLine(g_hGfxList, " ");
    EmitLine(g_hGfxList, "Offset:  Data:");
    HexDump(static_cast<long>(length));
}
}

WORD DumpRecords(DWORD mask1, DWORD mask2, BOOL single, DumpMode mode)
{
    g_gfxHidden = TRUE;
    if (single && mode == DUMP_HEX) {
        DumpRecordHeader();
        return 1;
    }
    while (StartRecord() != NO_MORE_RECORDS) {
        WORD type = ReadRecordType();
        ReadAssociatedCount();
        if (RecordHandler handler = HandlerOf(type)) {
            // Hiding is lifted only while the handler of a selected type runs. Handlers of other
            // types still run, since they must consume their bodies.
            if (RecordTypeShown(static_cast<BYTE>(type), mask1, mask2))
                g_gfxHidden = FALSE;
            handler();
            g_gfxHidden = TRUE;
        } else {
            SkipUnknownRecord(type);
        }
        if (type == RECORD_END || single)
            break;
    }
    return 1;
}

WORD DumpNestedRecords()
{
    DWORD enclosingEnd = g_gfxRecordEnd;
    // Handlers can call this function again, so the depth is limited to bound the recursion.
    // Beyond the limit, the rest of the record goes to HexDump and no state has been changed yet.
    if (g_gfxNestingDepth >= GFX_NESTING_LIMIT) {
        FormatGfxLine("%sNested image too deep; shown as data.", g_gfxIndent);
        EmitErrorLine(g_hGfxList, g_gfxLine);
        if (enclosingEnd > g_gfxPos)
            HexDump(static_cast<long>(enclosingEnd - g_gfxPos));
        return 1;
    }
    DWORD enclosingStart = g_gfxRecordStart;
    ++g_gfxNestingDepth;
    // The enclosing record's end lies ahead, and BeginRecord would take the nested image for
    // left-over bytes and skip it. An end at the current position lets the first nested record
    // start cleanly.
    g_gfxRecordEnd = g_gfxPos;
    // The position is tested first, so that no record beyond the enclosing end is begun or
    // counted.
    while (g_gfxPos < enclosingEnd && StartRecord() != NO_MORE_RECORDS) {
        WORD type = ReadRecordType();
        ReadAssociatedCount();
        if (RecordHandler handler = HandlerOf(type))
            handler();
        else
            SkipUnknownRecord(type);
        if (type == RECORD_END)
            break;
    }
    --g_gfxNestingDepth;
    // With the outer end back in place, the next BeginRecord outside checks whether the nested
    // records used up exactly their share.
    g_gfxRecordEnd = enclosingEnd;
    // A search stopped in here answers the nested record it stopped at.
    if (!g_gfxWalkStopped)
        g_gfxRecordStart = enclosingStart;
    return 1;
}
