#include "packet_data_scan.h"

#include "decoder_state.h"
#include "dump_cursor.h"
#include "fixed_length_codes.h"
#include "hex_dump.h"

#include <cstdlib>

namespace {
constexpr size_t SCAN_BUFFER_SIZE = 3000;
constexpr DWORD SCAN_BYTES_MAX = 2984;
// The trailer (u16 size, group byte) must lie inside the function.
constexpr DWORD TRAILER_SIZE = 3;

WORD WordAt(const BYTE* bytes, DWORD at)
{
    return static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8));
}

// Flags at 4, the id count at 5 and the ids from 6, each wholly before the trailer.
void CountFunctionPrefixIds(const BYTE* function, DWORD size, PacketCounts* tally)
{
    DWORD body = size - TRAILER_SIZE;
    if (body <= 5 || (function[4] & 0x80) == 0)
        return;
    DWORD ids = function[5];
    WORD count = IndexCount();
    for (DWORD i = 0; i < ids && 6 + 2 * i + 2 <= body; ++i) {
        WORD id = WordAt(function, 6 + 2 * i);
        if (id != 0 && id < count)
            CountReference(tally, id, false);
    }
}

// The variable-length function at pos; returns where the scan goes on.
DWORD ScanFunction(DWORD length, const BYTE* block, DWORD pos, HWND list, PacketCounts* tally)
{
    const BYTE* function = block + pos;
    DWORD available = length - pos;
    DWORD size = available >= 4 ? WordAt(function, 2) : 0;
    // A size too small for its trailer, or one that runs past the block,
    // ends the block: stepping on would loop or read outside it.
    if (size < TRAILER_SIZE || size > available) {
        AddLineOrFallback(list, "Error. Function End length doesn't match begin length!");
        return length;
    }
    CountFunctionPrefixIds(function, size, tally);
    if (WordAt(function, size - TRAILER_SIZE) != size)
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
        if (id >= IndexCount())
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
            pos += FixedLengthCodeSize(code);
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
    // Only the bytes really read are scanned and shown.
    DumpCursor data = {0, buffer, ReadPacketBytes(doc, entry.offset, buffer, wanted)};
    if (entry.flags & PKT_HAS_CHILD)
        CountChildIds(data, tally, list);
    if (entry.flags & PKT_MAP_TEXT)
        ScanTextMap(data, list, tally);
    if (list != nullptr)
        DumpHexLines(static_cast<WORD>(data.limit), buffer, list, nullptr, nullptr);

    std::free(buffer);
    return 0;
}
