#include "variable_functions.h"

#include "decoder_state.h"
#include "function_names.h"
#include "subfunction_dumpers.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr BYTE EOL_GROUP = 0xD0;
constexpr BYTE FLAGS_KIND = 0x07;
constexpr BYTE FLAG_IGNORE = 0x40;
constexpr BYTE FLAG_PREFIX_IDS = 0x80;
constexpr DWORD FLAGS_AT = 4;
constexpr DWORD PREFIX_COUNT_AT = 5;
constexpr DWORD PREFIX_IDS_AT = 6;
// The trailer: the size again (u16) and the group again.
constexpr DWORD TRAILER_SIZE = 3;

constexpr BYTE FIRST_EMBEDDED = 0x80;
constexpr BYTE EMBEDDED_FORMULA = 0x81;
constexpr BYTE EMBEDDED_RESERVED = 0x8A;

// One row per embedded subfunction of the end-of-line group, from 0x80; the
// formula 0x81 carries its own length.
const BYTE g_embeddedLengths[] = {
    5,   // 80 row information
    0,   // 81 new cell formula
    4,   // 82 new top gutter spacing
    4,   // 83 new bottom gutter spacing
    9,   // 84 cell information
    4,   // 85 cell spanning information
    10,  // 86 cell fill colours
    6,   // 87 cell line colour
    6,   // 88 cell number type
    11,  // 89 cell floating-point number
    1,   // 8A reserved
    3,   // 8B cell prefix flag
    3,   // 8C cell recalculation error number
    1,   // 8D do not end a paragraph style at this hard return
};
constexpr unsigned EMBEDDED_CODES = sizeof g_embeddedLengths;
// A formula whose length byte says less than its two own bytes.
constexpr DWORD FORMULA_HEADER = 2;

const char* const g_flagKindLines[] = {
    "Function Flags: Normal (%02X)",
    "Function Flags: Simple Paired Function (%02X)",
    "Function Flags: Encased Paired Function (%02X)",
    "Function Flags: Encased Function (%02X)",
    nullptr,
    nullptr,
    "Function Flags: Revert Off Function (%02X)",
    "Function Flags: Revert On Function (%02X)",
};

WORD WordAt(const BYTE* bytes, DWORD at)
{
    return static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8));
}

// The recount walks with no list: its detail lines are never formatted.
void EmitFormatted(HWND list, const char* format, unsigned first, unsigned second = 0)
{
    if (list == nullptr)
        return;
    char line[120];
    std::snprintf(line, sizeof line, format, first, second);
    EmitLine(list, line);
}

void ShowReference(unsigned k, WORD id, HWND list, PacketCounts* counts)
{
    const PacketEntry* packet = FindPacket(id);
    if (list != nullptr) {
        char name[PACKET_TYPE_NAME_SIZE] = "";
        if (packet != nullptr)
            GetPacketTypeName(name, packet->type);
        char line[120];
        std::snprintf(line, sizeof line, "        PFX Ref %u is ID 0x%04X (%s)", k, static_cast<unsigned>(id), name);
        AddLineData(list, line, id | LINE_LINK);
    }
    if (packet != nullptr)
        CountReference(counts, id, g_invalidTextState != 0);
}

// The prefix-id structure; returns where the body starts. Only ids that lie
// wholly before the trailer are read: the stored count may say more.
DWORD ShowPrefixReferences(const BYTE* function, DWORD fieldsEnd, HWND list, PacketCounts* counts)
{
    if (PREFIX_COUNT_AT >= fieldsEnd)
        return fieldsEnd;
    BYTE references = function[PREFIX_COUNT_AT];
    EmitFormatted(list, "    # of PFX ID Refs: 0x%02X", references);
    DWORD room = fieldsEnd > PREFIX_IDS_AT ? (fieldsEnd - PREFIX_IDS_AT) / 2 : 0;
    DWORD readable = std::min<DWORD>(references, room);
    for (DWORD k = 0; k < readable; ++k)
        ShowReference(k, WordAt(function, PREFIX_IDS_AT + 2 * k), list, counts);
    return PREFIX_IDS_AT + 2 * references;
}

void CheckBody(const BYTE* function, WORD size, DWORD bodyStart, DWORD fieldsEnd)
{
    if (bodyStart > fieldsEnd)
        return;
    if (function[0] == EOL_GROUP) {
        CheckEolFunction(function + bodyStart, function + fieldsEnd, nullptr);
        return;
    }
    if (bodyStart + 2 > fieldsEnd)
        return;
    WORD nonDeletable = WordAt(function, bodyStart);
    if (nonDeletable >= size) {
        char line[80];
        std::snprintf(line, sizeof line, "ERROR! Size of Non-Deleteable Data is Too BIG: 0x%02X", nonDeletable);
        AddLineOrFallback(nullptr, line);
    }
}
}

WORD ShowFunctionFlags(BYTE flags, HWND list)
{
    if (const char* kindLine = g_flagKindLines[flags & FLAGS_KIND])
        EmitFormatted(list, kindLine, flags);
    if (flags & FLAG_IGNORE)
        EmitLine(list, "                Ignore function code");
    if (flags & FLAG_PREFIX_IDS)
        EmitLine(list, "                Prefix ID Structure follows");
    return (flags & FLAG_PREFIX_IDS) ? 1 : 0;
}

void DumpVariableFunction(const BYTE* function, HWND list, BOOL detail, DWORD offset, DumpMode mode, DWORD mask1,
                          DWORD mask2, PacketCounts* counts)
{
    BYTE group = function[0];
    BYTE subfunction = function[1];
    WORD size = WordAt(function, 2);

    if (!detail) {
        if (list != nullptr)
            NameVariableFunction(static_cast<WORD>(group | subfunction << 8), list, offset, mask1, mask2);
        // Only the recount, which walks with no list, reads on.
        if (list != nullptr || g_hCorruptionList == nullptr)
            return;
    } else if (mode == DUMP_HEX) {
        DumpHexLines(size, function, list, nullptr, nullptr);
        return;
    } else {
        EmitFormatted(list, "Variable Len Code: 0x%02X%02X", group, subfunction);
    }

    EmitFormatted(list, "Function Size: 0x%04X", size);
    DWORD fieldsEnd = size > TRAILER_SIZE ? size - TRAILER_SIZE : 0;
    DWORD bodyStart = FLAGS_AT + 1;
    if (size > FLAGS_AT && ShowFunctionFlags(function[FLAGS_AT], list))
        bodyStart = ShowPrefixReferences(function, fieldsEnd, list, counts);

    if (detail)
        DispatchSubfunction(group, subfunction, function, size);
    else
        CheckBody(function, size, bodyStart, fieldsEnd);
}

void CheckEolFunction(const BYTE* body, const BYTE* end, HWND list)
{
    DWORD available = static_cast<DWORD>(end - body);
    if (available < 4)
        return;
    WORD embeddedAndMore = WordAt(body, 0);  // the field b, the deletable data, the embedded codes
    WORD deletable = WordAt(body, 2);
    DWORD embeddedAt = 4 + static_cast<DWORD>(deletable);
    long embedded = static_cast<long>(embeddedAndMore) - deletable - 2;
    if (embedded <= 0 || embeddedAt >= available)
        return;
    DWORD length = std::min<DWORD>(static_cast<DWORD>(embedded), available - embeddedAt);
    CheckEmbeddedSubfunctions(length, body + embeddedAt, list);
}

void CheckEmbeddedSubfunctions(DWORD length, const BYTE* region, HWND list)
{
    DWORD pos = 0;
    while (pos < length) {
        BYTE code = region[pos];
        unsigned row = static_cast<unsigned>(code) - FIRST_EMBEDDED;
        if (row >= EMBEDDED_CODES) {
            AddLineOrFallback(list, "unknown subfunction");
            pos += 1;
        } else if (code == EMBEDDED_RESERVED) {
            AddLineOrFallback(list, "Error Subfunction 0x8A is reserved");
            pos += 1;
        } else if (code == EMBEDDED_FORMULA) {
            if (pos + 1 >= length)
                return;
            pos += std::max<DWORD>(region[pos + 1], FORMULA_HEADER);
        } else {
            pos += g_embeddedLengths[row];
        }
    }
}
