#include "extensions/tagsmith/tpc_fragment.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {
// The prefix header (magic 0xFF "LXC", document area at 30, a document of
// version 2.1, not encrypted, index at 16) and the index header: one packet,
// the header itself.
const BYTE kTpcHeader[30] = {
    0xFF, 'L', 'X', 'C', 30, 0, 0, 0, 1, 0x0A, 2, 1, 0, 0, 0, 0,
    2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
const BYTE kThirdPartyGroup = 0xE1;
const BYTE kThirdPartySubfunction = 0x0B;
const WORD kDeletableLead = 5;
// Group, subfunction and size: the least a variable-length function holds.
const uint64_t kFunctionHead = 4;
// Bytes of the function that are not its text.
const uint64_t kFunctionFrame = 12;
// The text starts after group, subfunction, size, flags, non-deletable size
// and the deletable lead.
const uint64_t kTextOffset = 9;

uint32_t ReadU32(const BYTE* at)
{
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<uint32_t>(at[3]) << 24);
}

uint16_t ReadU16(const BYTE* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

void WriteU16(BYTE* at, size_t value)
{
    at[0] = static_cast<BYTE>(value);
    at[1] = static_cast<BYTE>(value >> 8);
}
}

void WriteTPCClipData(BYTE* block, const char* text, size_t len)
{
    const size_t n = TPCFunctionSize(len);
    auto* data = reinterpret_cast<TPCCLIPDATA*>(block);
    data->dwSize = static_cast<DWORD>(n + 30);
    std::memcpy(data->header, kTpcHeader, sizeof kTpcHeader);
    data->bGroup = kThirdPartyGroup;
    data->bSubfunction = kThirdPartySubfunction;
    data->wSize = static_cast<WORD>(n);
    data->bFlags = 0;
    data->wNonDeletable = 0;
    data->wDeletable = kDeletableLead;
    BYTE* textAt = block + offsetof(TPCCLIPDATA, text);
    std::memcpy(textAt, text, len);
    WriteU16(textAt + len, n);
    textAt[len + 2] = kThirdPartyGroup;
}

BOOL FindTPCText(const BYTE* data, size_t size, char* text)
{
    if (size < 12)
        return FALSE;
    const uint64_t end = std::min<uint64_t>(size, 4 + uint64_t(ReadU32(data)));
    uint64_t p = 4 + uint64_t(ReadU32(data + 8));
    while (p + kFunctionHead <= end) {
        const uint16_t step = ReadU16(data + p + 2);
        if (data[p] == kThirdPartyGroup && data[p + 1] == kThirdPartySubfunction) {
            if (step < kFunctionFrame || p + step > end)
                return FALSE;
            const size_t len = std::min<size_t>(step - kFunctionFrame, kTpcTextMax);
            std::memcpy(text, data + p + kTextOffset, len);
            text[len] = '\0';
            return TRUE;
        }
        if (step < kFunctionHead)
            return FALSE;
        p += step;
    }
    return FALSE;
}
