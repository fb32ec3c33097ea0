#include "suite/wordprocessor/document_fragment.h"

#include <algorithm>
#include <cstdint>

namespace {
// The prefix header of a version 2.1 document (magic 0xFF "LXC", document
// area 30 bytes on, not encrypted, index at 16) and an index of one packet,
// the index header itself.
const BYTE kPrefixHeader[] = {
    0xFF, 'L', 'X', 'C', 30, 0, 0, 0, 1, 0x0A, 2, 1, 0, 0, 0, 0,
    2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
const size_t kSizeField = 4;
const size_t kAreaOffsetAt = kSizeField + 4;
const size_t kFunctionHead = 4;
const BYTE kThirdPartyGroup = 0xE1;
const BYTE kThirdPartySubfunction = 0x0B;
const size_t kCodeTextStart = 9;
const size_t kCodeTail = 3;

uint32_t U32At(const std::vector<BYTE>& bytes, size_t at)
{
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

void AppendU32(std::vector<BYTE>& bytes, size_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<BYTE>(value >> shift));
}
}

std::vector<DocumentFunction> ThirdPartyCodesOf(const std::vector<BYTE>& fragment)
{
    std::vector<DocumentFunction> codes;
    if (fragment.size() < kAreaOffsetAt + 4)
        return codes;
    const uint64_t end = std::min<uint64_t>(fragment.size(), kSizeField + uint64_t(U32At(fragment, 0)));
    uint64_t at = kSizeField + uint64_t(U32At(fragment, kAreaOffsetAt));
    while (at + kFunctionHead <= end) {
        const size_t size = fragment[at + 2] | (fragment[at + 3] << 8);
        if (size < kFunctionHead || at + size > end)
            break;
        if (fragment[at] == kThirdPartyGroup && fragment[at + 1] == kThirdPartySubfunction)
            codes.emplace_back(fragment.begin() + at, fragment.begin() + at + size);
        at += size;
    }
    return codes;
}

std::vector<BYTE> FragmentOf(const DocumentFunction& function)
{
    std::vector<BYTE> fragment;
    AppendU32(fragment, sizeof kPrefixHeader + function.size());
    fragment.insert(fragment.end(), std::begin(kPrefixHeader), std::end(kPrefixHeader));
    fragment.insert(fragment.end(), function.begin(), function.end());
    return fragment;
}

std::string ThirdPartyCodeText(const DocumentFunction& code)
{
    if (code.size() < kCodeTextStart + kCodeTail)
        return "";
    return std::string(code.begin() + kCodeTextStart, code.end() - kCodeTail);
}
