// The fragment that carries a third-party code, and the walk that reads the
// code back from bytes any program may have put on the clipboard.
#include "tests/extensions/tagsmith/fragment_bytes.h"
#include "tests/extensions/tagsmith/guarded_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
void PutU16(std::vector<BYTE>& bytes, size_t at, WORD value)
{
    bytes[at] = static_cast<BYTE>(value);
    bytes[at + 1] = static_cast<BYTE>(value >> 8);
}

void PutU32(std::vector<BYTE>& bytes, size_t at, DWORD value)
{
    PutU16(bytes, at, static_cast<WORD>(value));
    PutU16(bytes, at + 2, static_cast<WORD>(value >> 16));
}

TEST(TpcFragment, ThreeCharactersMakeTheExactFortyNineBytes)
{
    EXPECT_EQ(TPCFunctionSize(3), 15u);
    EXPECT_EQ(FragmentBytes("abc"), kAbcFragment);
}

TEST(TpcFragment, TheLongestTextFillsItsFrameExactly)
{
    const std::string text(kTpcTextMax, 'q');
    const std::vector<BYTE> bytes = FragmentBytes(text);
    ASSERT_EQ(bytes.size(), 139u + 34u);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 139 + 30);
    EXPECT_EQ(bytes[36] | bytes[37] << 8, 139);
    EXPECT_EQ(std::string(bytes.begin() + 43, bytes.begin() + 43 + 127), text);
    EXPECT_EQ(bytes[43 + 127] | bytes[44 + 127] << 8, 139);
    EXPECT_EQ(bytes.back(), 0xE1);
}

// Each case is walked where a read past its end stops the test program.
struct WalkCase
{
    const char* name;
    std::vector<BYTE> bytes;
    bool found;
    std::string text;
};

std::vector<BYTE> AfterAnotherFunction()
{
    // A function E1 01 of six bytes before the code.
    std::vector<BYTE> bytes = FragmentBytes("XYZ");
    const std::vector<BYTE> other = {0xE1, 0x01, 6, 0, 0, 0};
    bytes.insert(bytes.begin() + 34, other.begin(), other.end());
    PutU32(bytes, 0, static_cast<DWORD>(bytes.size() - 4));
    return bytes;
}

std::vector<BYTE> With(std::vector<BYTE> bytes, size_t at, WORD value)
{
    PutU16(bytes, at, value);
    return bytes;
}

std::vector<BYTE> WithU32(std::vector<BYTE> bytes, size_t at, DWORD value)
{
    PutU32(bytes, at, value);
    return bytes;
}

std::vector<BYTE> Cut(std::vector<BYTE> bytes, size_t size)
{
    bytes.resize(size);
    return bytes;
}

TEST(TpcFragment, TheWalkReadsOnlyInsideTheFragment)
{
    const std::vector<BYTE> abc = FragmentBytes("abc");
    std::vector<BYTE> noCode = abc;
    noCode[35] = 0x0C;
    const std::vector<BYTE> longest = FragmentBytes(std::string(kTpcTextMax, 'q'));
    // A code whose size says 200 bytes, all inside: the text is cut to the
    // edit's limit.
    std::vector<BYTE> overlong = FragmentBytes(std::string(188, 'r'));

    const WalkCase cases[] = {
        {"a fragment as tagsmith writes it", abc, true, "abc"},
        {"the longest text", longest, true, std::string(kTpcTextMax, 'q')},
        {"a code after another function", AfterAnotherFunction(), true, "XYZ"},
        {"an empty text", FragmentBytes(""), true, ""},
        {"a text longer than the edit holds", overlong, true, std::string(kTpcTextMax, 'r')},
        {"no third-party function", noCode, false, ""},
        {"a step of 0", With(noCode, 36, 0), false, ""},
        {"a step of 3", With(noCode, 36, 3), false, ""},
        {"a function shorter than 12 bytes", With(abc, 36, 11), false, ""},
        {"a function past the size field", With(abc, 36, 16), false, ""},
        {"a size field larger than the block", WithU32(Cut(abc, 40), 0, 45), false, ""},
        {"a size field of 0xFFFFFFFF", WithU32(noCode, 0, 0xFFFFFFFF), false, ""},
        {"a size field shorter than the code", WithU32(abc, 0, 40), false, ""},
        {"a document area beyond the block", WithU32(abc, 8, 0xFFFFFFF0), false, ""},
        {"the function's head cut off", Cut(WithU32(abc, 0, 45), 36), false, ""},
        {"a block of 11 bytes", Cut(abc, 11), false, ""},
        {"an empty block", {}, false, ""},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        GuardedBytes guarded(c.bytes);
        char text[kTpcTextMax + 1] = "kept";
        EXPECT_EQ(FindTPCText(guarded.data(), c.bytes.size(), text), c.found ? TRUE : FALSE);
        EXPECT_EQ(std::string(text), c.found ? c.text : "kept") << "a failed walk leaves the text as it was";
    }
}
}
