// The document's third-party codes: read from the fragments an extension puts
// on the clipboard, written back as a fragment of one code, and searched.
#include "suite/wordprocessor/document_codes.h"
#include "tests/suite/wordprocessor/code_bytes.h"

#include <gtest/gtest.h>

namespace {
std::vector<BYTE> Joined(const std::vector<std::vector<BYTE>>& parts)
{
    std::vector<BYTE> bytes;
    for (const std::vector<BYTE>& part : parts)
        bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

std::vector<std::string> TextsOf(const std::vector<DocumentFunction>& codes)
{
    std::vector<std::string> texts;
    for (const DocumentFunction& code : codes)
        texts.push_back(ThirdPartyCodeText(code));
    return texts;
}

TEST(DocumentFragment, AFragmentOfOneCodeIsLaidOutAsTheDocumentFormatHasIt)
{
    const std::vector<BYTE> abc = {
        45, 0, 0, 0,                                      // size field: the bytes after it
        0xFF, 'L', 'X', 'C', 30, 0, 0, 0, 1, 0x0A, 2, 1,  // prefix header, document area 30 bytes on
        0, 0, 0, 0,
        2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,         // index header
        0xE1, 0x0B, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 'a', 'b', 'c', 0x0F, 0x00, 0xE1,
    };
    EXPECT_EQ(FragmentOf(Code("abc")), abc);
    EXPECT_EQ(ThirdPartyCodesOf(abc), std::vector<DocumentFunction>{Code("abc")});
    EXPECT_EQ(ThirdPartyCodeText(Code("abc")), "abc");
}

TEST(DocumentFragment, TheWalkKeepsTheCodesAndStopsWhereTheFragmentGivesOut)
{
    const std::vector<BYTE> otherFunction = {0xE1, 0x0C, 6, 0, 0x06, 0xE1};
    std::vector<BYTE> cutShort = FragmentOf(Joined({Code("one"), Code("two")}));
    cutShort[0] -= 1;
    std::vector<BYTE> overlong = FragmentOf(Joined({Code("one"), Code("two")}));
    overlong[34 + Code("one").size() + 2] += 1;
    std::vector<BYTE> headless = FragmentOf(Joined({Code("one"), {0xE1, 0x0B, 3, 0}, Code("two")}));
    struct Case
    {
        const char* name;
        std::vector<BYTE> fragment;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"codes around another function", FragmentOf(Joined({Code("one"), otherFunction, Code("two")})), {"one", "two"}},
        {"a size field that ends inside the last code", cutShort, {"one"}},
        {"a code that claims more than the fragment holds", overlong, {"one"}},
        {"a function shorter than its own head", headless, {"one"}},
        {"a block too short for its header", {45, 0, 0, 0, 0xFF, 'L', 'X'}, {}},
        {"a document area placed beyond the block", {8, 0, 0, 0, 0xFF, 'L', 'X', 'C', 0xFF, 0xFF, 0xFF, 0xFF}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextsOf(ThirdPartyCodesOf(c.fragment)), c.texts);
    }
}

TEST(DocumentCodes, TheSearchGoesThroughTheCodesOnceUntilStartedAgain)
{
    DocumentCodes document;
    document.TakeIn(FragmentOf(Joined({Code("one"), Code("two")})));
    EXPECT_EQ(TextsOf(document.codes()), (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(document.found());

    EXPECT_TRUE(document.FindNext()) << "a search nobody started begins at the top";
    EXPECT_EQ(document.found(), 0u);
    EXPECT_TRUE(document.FindNext());
    EXPECT_EQ(document.found(), 1u);
    EXPECT_FALSE(document.FindNext());
    EXPECT_FALSE(document.found()) << "nothing found after the last";

    document.TakeIn(FragmentOf(Code("three")));
    EXPECT_TRUE(document.FindNext()) << "a code added at the end is next";
    EXPECT_EQ(document.found(), 2u);

    document.SearchFromStart();
    EXPECT_FALSE(document.found());
    EXPECT_TRUE(document.FindNext());
    EXPECT_EQ(document.found(), 0u);
}
}
