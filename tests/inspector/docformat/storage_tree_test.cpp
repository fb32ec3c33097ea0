#include "inspector/docformat/storage_tree.h"

#include "document_fixture.h"
#include "hex_lines.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/tree_capture.h"

#include <string>
#include <utility>
#include <vector>

namespace {
using Items = std::vector<TreeItem>;
using StorageTreeItems = DecoderTest;

constexpr DWORD ELEMENT_STREAM = 2;

std::basic_string<WCHAR> Wide(const std::string& text)
{
    return std::basic_string<WCHAR>(text.begin(), text.end());
}

StorageElement Stream(const std::string& name, uint64_t size, std::vector<BYTE> head,
                      StreamPreview preview = StreamPreview::Read)
{
    StorageElement element;
    element.name = Wide(name);
    element.type = ELEMENT_STREAM;
    element.size = size;
    element.preview = preview;
    element.head = std::move(head);
    return element;
}

StorageElement Storage(const std::string& name, std::vector<StorageElement> children)
{
    StorageElement element;
    element.name = Wide(name);
    element.type = ELEMENT_STORAGE;
    element.size = 0;
    element.children = std::move(children);
    return element;
}

TEST_F(StorageTreeItems, APlainFileGetsALabelByItsTypeAndNoTree)
{
    const struct
    {
        BYTE fileType;
        const char* label;
    } cases[] = {
        {FILETYPE_DOCUMENT, "File is a Lexaro 6.x format."},
        {FILETYPE_SET, "File is a Lexaro 6.x format."},
        {FILETYPE_GRAPHICS, "File is a LXG 2.x format."},
        {0x0B, ""},
    };
    OpenedDocument plain(Bytes(32, 'x'));
    ASSERT_NE(plain.doc, nullptr);
    for (const auto& c : cases) {
        PrefixHeader header = {};
        header.fileType = c.fileType;
        EXPECT_EQ(StorageLabel(plain.doc, &header), c.label) << unsigned(c.fileType);
        TreeCapture tree;
        ListStorageTree(plain.doc, tree.tree());
        EXPECT_TRUE(tree.items().empty()) << unsigned(c.fileType);
    }
}

TEST_F(StorageTreeItems, EachElementIsAClosedItemWithItsOwnElementsOrItsPreviewBelow)
{
    const std::vector<BYTE> head = {0x01, 'H', 'i', 0x7F};
    const std::vector<StorageElement> elements = {
        Storage("Outer", {Stream("Inner", 4, head), Storage("Empty", {})}),
        Stream("\x05Summary", 3, {'S', 'u', 'm'}),
        Stream("Locked", 9, {}, StreamPreview::NotOpened),
        Stream("Unread", 600, {}, StreamPreview::NotRead),
    };
    TreeCapture tree;
    ListStorageElements(tree.tree(), nullptr, elements);

    const Items expected = {
        {-1, "'Outer', Type: Storage, Size: 0"},
        {0, "'Inner', Type: Stream, Size: 4"},
        {1, HexLines(head).at(0)},
        {0, "'Empty', Type: Storage, Size: 0"},
        {-1, "(0x05)'Summary', Type: Stream, Size: 3"},
        {4, HexLines({'S', 'u', 'm'}).at(0)},
        {-1, "'Locked', Type: Stream, Size: 9"},
        {6, "I/O Error, opening stream"},
        {-1, "'Unread', Type: Stream, Size: 600"},
    };
    EXPECT_EQ(tree.items(), expected);
    // Closed pictures for the elements (the Info page swaps them on expand), data pictures for the lines.
    EXPECT_EQ(tree.images(), (std::vector<std::pair<int, int>>{
                                 {0, 0}, {0, 0}, {2, 2}, {0, 0}, {0, 0}, {2, 2}, {0, 0}, {2, 2}, {0, 0}}));
}

TEST_F(StorageTreeItems, APreviewCountsTheBytesItLeavesOutBeyond512)
{
    const std::vector<BYTE> head(STREAM_PREVIEW_BYTES, 'a');
    const struct
    {
        uint64_t size;
        const char* lastLine;  // nullptr: the hex lines alone
    } cases[] = {
        {512, nullptr},
        {513, "  *** 1 (0x1) BYTES OF DATA -NOT- DISPLAYED ***"},
        {2000, "  *** 1488 (0x5D0) BYTES OF DATA -NOT- DISPLAYED ***"},
    };
    for (const auto& c : cases) {
        TreeCapture tree;
        ListStorageElements(tree.tree(), nullptr, {Stream("Big", c.size, head)});
        const Items items = tree.items();
        std::vector<std::string> below;
        for (const TreeItem& item : items)
            if (item.parent == 0)
                below.push_back(item.text);
        std::vector<std::string> expected = HexLines(head);
        ASSERT_EQ(expected.size(), 32u);
        if (c.lastLine != nullptr)
            expected.push_back(c.lastLine);
        EXPECT_EQ(below, expected) << c.size;
    }
}

TEST_F(StorageTreeItems, ALongNameIsCutToTheItemsRoom)
{
    const std::string name(100, 'N');
    TreeCapture tree;
    ListStorageElements(tree.tree(), nullptr, {Storage(name, {}), Storage("\x01" + name, {})});
    const Items expected = {
        {-1, "'" + std::string(63, 'N') + "', Type: Storage, Size: 0"},
        {-1, "(0x01)'" + std::string(62, 'N') + "', Type: Storage, Size: 0"},
    };
    EXPECT_EQ(tree.items(), expected);
}

TEST_F(StorageTreeItems, ElementNamesKeepTheLowByteOfEachCharacter)
{
    char narrow[8];
    const WCHAR wide[] = {WCHAR('A'), WCHAR(0x0142), WCHAR(0x0100), WCHAR('B'), 0};
    NarrowElementName(wide, narrow, sizeof narrow);
    EXPECT_STREQ(narrow, "AB") << "up to the first character whose low byte is 0";
    NarrowElementName(Wide("ABCDEFGHIJ").c_str(), narrow, sizeof narrow);
    EXPECT_STREQ(narrow, "ABCDEFG");
}
}
