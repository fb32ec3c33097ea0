#include "packet_data_scan.h"

#include "decoder_state.h"
#include "doc_file.h"
#include "dump_cursor.h"
#include "hex_dump.h"

#include <cstdlib>

namespace {
constexpr size_t SCAN_BUFFER_SIZE = 3000;
constexpr DWORD SCAN_BYTES_MAX = 2984;
// Group, subfunction, u16 size, flags ... u16 size, group.
constexpr DWORD SMALLEST_FUNCTION = 8;

// Bytes a fixed-length function 0xF0-0xFE takes in a text block.
DWORD FixedFunctionStep(BYTE code)
{
    static const BYTE steps[] = {4, 5, 3, 3, 3, 3, 4, 4, 4, 5, 5, 6, 6, 8, 8};
    return steps[code - 0xF0];
}

WORD WordAt(const BYTE* bytes, DWORD at)
{
    return static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8));
}

void CountFunctionPrefixIds(const BYTE* function, DWORD available, PacketCounts* tally)
{
    if (available < 6 || (function[4] & 0x80) == 0)
        return;
    DWORD ids = function[5];
    for (DWORD i = 0; i < ids && 6 + 2 * i + 2 <= available; ++i) {
        WORD id = WordAt(function, 6 + 2 * i);
        if (id != 0 && id < g_indexHeader.count)
            CountReference(tally, id, false);
    }
}

// The variable-length function at pos; returns where the scan goes on.
DWORD ScanFunction(DWORD length, const BYTE* block, DWORD pos, HWND list, PacketCounts* tally)
{
    const BYTE* function = block + pos;
    DWORD available = length - pos;
    DWORD size = available >= 4 ? WordAt(function, 2) : 0;
    // A size that cannot be stepped over ends the block: going on would
    // loop or read past it.
    if (size < SMALLEST_FUNCTION || size > available) {
        CountFunctionPrefixIds(function, available, tally);
        AddLineOrFallback(list, "Error. Function End length doesn't match begin length!");
        return length;
    }
    CountFunctionPrefixIds(function, size, tally);
    if (WordAt(function, size - 3) != size)
        AddLineOrFallback(list, "Error. Function End length doesn't match begin length!");
    if (function[size - 1] != function[0])
        AddLineOrFallback(list, "Error! Function End Group byte doesn't match beginning Group byte");
    return pos + size;
}

void CountChildIds(DumpCursor& data, PacketCounts* tally, HWND list)
{
    WORD children = ReadU16(data);
    for (unsigned i = 0; i < children && Remaining(data) >= 2; ++i) {
        WORD id = ReadU16(data);
        if (id == 0)
            continue;
        if (id >= g_indexHeader.count)
            AddLineOrFallback(list, "Prefix ID is to large!");
        else
            CountReference(tally, id, false);
    }
}

void ScanTextMap(DumpCursor& data, HWND list, PacketCounts* tally)
{
    WORD blocks = ReadU16(data);
    DWORD blockStart = ReadU32(data);
    for (unsigned i = 0; i < blocks && Remaining(data) >= 4 && blockStart < data.limit; ++i) {
        DWORD size = ReadU32(data);
        if (size == 0)
            continue;
        DWORD inData = data.limit - blockStart;
        ScanTextBlock(size < inData ? size : inData, data.base + blockStart, list, tally);
        blockStart = size < inData ? blockStart + size : data.limit;
    }
}
}

void ScanTextBlock(DWORD length, const BYTE* block, HWND list, PacketCounts* tally)
{
    DWORD pos = 0;
    while (pos < length) {
        BYTE code = block[pos];
        if (code == 0x00) {
            AddLineOrFallback(list, "Encountered a NULL byte");
            pos += 1;
        } else if (code <= 0xCF) {
            pos += 1;
        } else if (code <= 0xEF) {
            pos = ScanFunction(length, block, pos, list, tally);
        } else if (code <= 0xFE) {
            pos += FixedFunctionStep(code);
        } else {
            EmitLine(list, "**Invalid 0xFF byte in prefix text block");
            pos += 1;
        }
    }
}

WORD ScanPacketData(DocFile* doc, const PacketEntry& entry, HWND list, PacketCounts* tally)
{
    DWORD wanted = entry.size < SCAN_BYTES_MAX ? entry.size : SCAN_BYTES_MAX;
    BYTE* buffer = static_cast<BYTE*>(std::calloc(SCAN_BUFFER_SIZE, 1));
    if (buffer == nullptr) {
        EmitLine(list, "Not enough memory to allocate buffer");
        return 1;
    }
    DocSeek(doc, static_cast<LONG>(entry.offset), 0);
    int got = DocRead(doc, buffer, static_cast<int>(wanted));

    DumpCursor data = {0, buffer, got > 0 ? static_cast<DWORD>(got) : 0};
    if (entry.flags & PKT_HAS_CHILD)
        CountChildIds(data, tally, list);
    if (entry.flags & PKT_MAP_TEXT)
        ScanTextMap(data, list, tally);
    if (list != nullptr)
        DumpHexLines(static_cast<WORD>(data.limit), buffer, list, nullptr, nullptr);

    std::free(buffer);
    return 0;
}
