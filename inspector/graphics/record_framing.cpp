/*
 * Reads record headers and keeps the boundaries between records. The order of calls is fixed by
 * the file: BeginRecord, ReadRecordType, ReadAssociatedCount, then a length through
 * ReadRecordLength or BeginRecordBody. The length sets g_gfxRecordEnd, and the next BeginRecord
 * compares it with g_gfxPos to find bytes left over or read in excess.
 */
#include "record_framing.h"

#include "field_readers.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "read_ahead.h"
#include "record_types.h"

namespace {
// Class lines of classes 2 to 9; the others have no class name.
const char* const CLASS_LINE_FORMATS[] = {
    "%sButton Class Record ",   "%sPage Class Record ",   "%sClient Class Record ",   "%sBackdrop Class Record ",
    "%sShadow Class Record ",   "%sExtrusion Class Record ", "%sLine Cap Class Record ", "%sLine Join Class Record ",
};
constexpr int FIRST_NAMED_CLASS = 2;
constexpr int LAST_NAMED_CLASS = 9;

// Skips what the previous record's handler left; false at the end of the data.
bool SkipLeftOver()
{
    FormatGfxLine("Warning:  All data not read in previous record, %ld bytes left over.",
                  static_cast<long>(g_gfxRecordEnd - g_gfxPos));
    EmitErrorLine(g_hGfxList, g_gfxLine);
    // The test is for inequality, so the caller must make sure that the position is below the
    // record's end. ReadAheadByte does not move g_gfxPos, hence the increment here.
    while (g_gfxPos != g_gfxRecordEnd) {
        if (ReadAheadByte(g_pGfxDoc) < 0)
            return false;
        ++g_gfxPos;
    }
    return true;
}

void EmitClassLine(int recordClass)
{
    if (!NormalLinesListed())
        return;
    if (recordClass >= FIRST_NAMED_CLASS && recordClass <= LAST_NAMED_CLASS)
        FormatGfxLine(CLASS_LINE_FORMATS[recordClass - FIRST_NAMED_CLASS], g_gfxIndent);
    else
        FormatGfxLine("Unknown Record Class ");
    // The class byte has been counted already, so the record starts one byte back.
    unsigned long offset = g_gfxPos - 1;
    AppendGfxLine("at File Offset %lxh (%lu) ", offset, offset);
    EmitTreeLine(g_hGfxList, g_gfxLine);
}
}

DWORD ReadVarInt()
{
    BYTE first = ReadByte();
    if (first != 0xFF)
        return first;
    DWORD high = ReadWord();
    if (high < 0x8000)
        return high;
    // The top bit only marks the long form and is removed: after the 0xFF byte, the words 0x8001
    // and 0x0002 give 0x00010002.
    return ((high & 0x7FFF) << 16) | ReadWord();
}

WORD BeginRecord()
{
    if (g_gfxWalkStopped)
        return NO_MORE_RECORDS;
    if (g_gfxPos < g_gfxRecordEnd) {
        if (!SkipLeftOver())
            return NO_MORE_RECORDS;
    } else if (g_gfxPos > g_gfxRecordEnd) {
        // Reading goes on from the current position; the reader is not moved back to the record's
        // end.
        FormatGfxLine("Error:  Read past end of last record, %ld extra bytes read.",
                      static_cast<long>(g_gfxPos - g_gfxRecordEnd));
        EmitErrorLine(g_hGfxList, g_gfxLine);
    }
    if (g_gfxPos >= g_gfxStopOffset) {
        g_gfxWalkStopped = TRUE;
        return NO_MORE_RECORDS;
    }
    int recordClass = ReadAheadByte(g_pGfxDoc);
    if (recordClass < 0)
        return NO_MORE_RECORDS;
    g_gfxRecordStart = g_gfxPos;
    ++g_gfxPos;
    if (!g_gfxTerse)
        EmitClassLine(recordClass);
    // A class is at most 0xFF, so it cannot be mistaken for NO_MORE_RECORDS.
    return static_cast<WORD>(recordClass);
}

WORD ReadRecordType()
{
    return ReadByte();
}

void ReadAssociatedCount()
{
    DWORD count = ReadVarInt();
    if (count == 0)
        return;
    g_pendingAssocCount = count;
    g_treeFlags |= TREE_COUNT_PENDING;
    EmitGfxLine("%s%lu Record(s) Associated with this Record ", g_gfxIndent, static_cast<unsigned long>(count));
}

DWORD ReadRecordLength(short expected)
{
    DWORD length = ReadVarInt();
    if (g_gfxVerbose) {
        EmitGfxLine("%sRecord Length = %lxh (%lu) ", g_gfxIndent, static_cast<unsigned long>(length),
                    static_cast<unsigned long>(length));
    }
    // The length counts from the byte after itself: at position 0x10, a length of 0x20 ends at
    // 0x30. A sum past 32 bits is held at 0xFFFFFFFF, as a wrapped end would lie before the
    // reader.
    g_gfxRecordEnd = length <= 0xFFFFFFFFu - g_gfxPos ? g_gfxPos + length : 0xFFFFFFFFu;
    if (expected != ANY_RECORD_LENGTH && static_cast<DWORD>(expected) != length) {
        FormatGfxLine("Expected Record Length of %u, got %u.", static_cast<unsigned>(expected),
                      static_cast<unsigned>(length));
        EmitErrorLine(g_hGfxList, g_gfxLine);
    }
    return length;
}

DWORD BeginRecordBody(const char* title)
{
    PrintRecordTitle(title);
    return ReadRecordLength(ANY_RECORD_LENGTH);
}

DWORD BeginRecordBody(BYTE type, const char* title)
{
    PrintRecordTitle(title);
    return ReadRecordLength(ExpectedRecordLength(type));
}

WORD ReadEntityObjectId()
{
    DWORD id = ReadWord();
    WORD bytes = 2;
    if (id >= 0x8000) {
        // Unlike in ReadVarInt, the top bit stays part of the value: 0x8001 and 0x0002 give
        // 0x80010002.
        id = (id << 16) | ReadWord();
        bytes = 4;
    }
    if (!g_gfxTerse) {
        if (bytes == 2)
            EmitGfxLine("        Entity Object ID = 0x%04X", static_cast<unsigned>(id));
        else
            EmitGfxLine("        Entity Object ID = 0x%08X", static_cast<unsigned>(id));
    }
    return bytes;
}
