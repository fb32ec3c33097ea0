// tagsmith's fragment reader under libFuzzer. Each input is read twice:
// as the bytes another program put on the clipboard, walked in a heap block
// of exactly their size into a text buffer of exactly the documented size,
// and again without the bytes past what the size field claims;
// and as the text a user typed into the Create dialog (its bytes, zeros
// left out, up to the edit's limit), which tagsmith writes into a fragment
// of exactly its size and must find again with its text unchanged.
#include "fuzz_checks.h"

#include "extensions/tagsmith/tpc_fragment.h"

#include <cstring>
#include <string>
#include <utility>

namespace {
// The walk of the first size bytes: whether it found a text, and the text.
std::pair<bool, std::string> Walk(const uint8_t* data, size_t size)
{
    ExactBlock block(size);
    std::memcpy(block.chars(), data, size);
    ExactBlock text(kTpcTextMax + 1);
    BOOL found = FindTPCText(reinterpret_cast<const BYTE*>(block.chars()), size, text.chars());
    if (!found) {
        Require(text.untouched(), "a failed walk leaves the text as it was");
        return {false, ""};
    }
    std::string shown = text.text("a found text");
    Require(shown.size() <= kTpcTextMax, "a found text holds at most the edit's limit");
    return {true, shown};
}

// The bytes past what the size field claims are never read: without them
// the walk finds the same.
void FindInForeignBytes(const uint8_t* data, size_t size)
{
    std::pair<bool, std::string> whole = Walk(data, size);
    if (size < 4)
        return;
    uint64_t claimed = 4 + (data[0] | data[1] << 8 | data[2] << 16 | uint64_t(data[3]) << 24);
    if (claimed < size)
        Require(Walk(data, static_cast<size_t>(claimed)) == whole, "no byte past the size field's claim is read");
}

std::string TypedText(const uint8_t* data, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size && text.size() < kTpcTextMax; ++i)
        if (data[i] != 0)
            text += static_cast<char>(data[i]);
    return text;
}

void WriteAndFindAgain(const std::string& typed)
{
    ExactBlock fragment(TPCClipDataSize(typed.size()));
    WriteTPCClipData(reinterpret_cast<BYTE*>(fragment.chars()), typed.data(), typed.size());
    ExactBlock text(kTpcTextMax + 1);
    BOOL found = FindTPCText(reinterpret_cast<const BYTE*>(fragment.chars()), fragment.size(), text.chars());
    Require(found != FALSE, "a fragment tagsmith writes is found again", typed);
    Require(text.text("the text found again") == typed, "a fragment tagsmith writes keeps its text", typed);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FindInForeignBytes(data, size);
    WriteAndFindAgain(TypedText(data, size));
    return 0;
}
