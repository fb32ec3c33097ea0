#include "inspector/docformat/storage_tree.h"

#include "inspector/seam/doc_file.h"
#include "tests/inspector/fixtures/compound_builder.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/tree_capture.h"
#include "tests/support/temp_file.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {
constexpr DWORD ROOT_MODE = STGM_READ | STGM_SHARE_DENY_NONE | STGM_TRANSACTED;
constexpr DWORD INNER_MODE = STGM_READ | STGM_SHARE_EXCLUSIVE;
constexpr char NO_CLASS_ID[] = "Error, invalid or no Class ID.";

using Items = std::vector<TreeItem>;

CompoundElement Stream(const wchar_t* name, Bytes data)
{
    return {name, false, std::move(data), {}};
}

CompoundElement Storage(const wchar_t* name, std::vector<CompoundElement> children)
{
    return {name, true, {}, std::move(children)};
}

// The hex line of up to 16 bytes, as the tree shows it.
std::string HexLine(const Bytes& bytes)
{
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X ", bytes[i]);
        line += (i == 8 ? " " : "") + std::string(hex);
    }
    line.resize(51, ' ');
    for (unsigned char byte : bytes)
        line += byte < 0x20 ? '.' : static_cast<char>(byte);
    return line;
}

class StorageTree : public DecoderTest
{
protected:
    void TearDown() override
    {
        if (doc != nullptr)
            CloseDocFile(doc);
        DecoderTest::TearDown();
    }

    void Open(const std::vector<CompoundElement>& root, const void* classId = nullptr)
    {
        ASSERT_TRUE(WriteCompoundFile(m_file.path(), root, classId));
        doc = OpenDocFile(m_file.path().c_str(), DOC_READ);
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(IsCompoundDoc(doc));
    }

    Items Show()
    {
        const PrefixHeader header = {};
        m_label = StorageLabel(doc, &header);
        ListStorageTree(doc, tree.tree());
        return tree.items();
    }

    const std::string& label() const { return m_label; }

    TempFile m_file;
    DocFile* doc = nullptr;
    TreeCapture tree;
    std::string m_label;
};

TEST_F(StorageTree, WineRefusesASecondOpenOfAnOpenStorageOrStreamAsAccessDenied)
{
    ASSERT_TRUE(WriteCompoundFile(m_file.path(), StandardCompoundLayout(Letters(4))));
    std::wstring path(m_file.path().begin(), m_file.path().end());
    IStorage* root = nullptr;
    ASSERT_EQ(StgOpenStorage(path.c_str(), nullptr, ROOT_MODE, nullptr, 0, &root), S_OK);

    IStorage* objects = nullptr;
    IStorage* again = nullptr;
    ASSERT_EQ(root->OpenStorage(L"Brindle_OBJECTS", nullptr, INNER_MODE, nullptr, 0, &objects), S_OK);
    EXPECT_EQ(root->OpenStorage(L"Brindle_OBJECTS", nullptr, INNER_MODE, nullptr, 0, &again), STG_E_ACCESSDENIED);
    IStream* main = nullptr;
    IStream* mainAgain = nullptr;
    ASSERT_EQ(root->OpenStream(L"Brindle_MAIN", nullptr, INNER_MODE, 0, &main), S_OK);
    EXPECT_EQ(root->OpenStream(L"Brindle_MAIN", nullptr, INNER_MODE, 0, &mainAgain), STG_E_ACCESSDENIED);

    // Reading at the end succeeds with no bytes.
    BYTE bytes[8];
    ULONG got = 99;
    EXPECT_EQ(main->Read(bytes, sizeof bytes, &got), S_OK);
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(main->Read(bytes, sizeof bytes, &got), S_OK);
    EXPECT_EQ(got, 0u);

    main->Release();
    objects->Release();
    root->Release();
}

TEST_F(StorageTree, TheStandardLayoutShowsTheHeldStorageAndStreamWithTheirContents)
{
    const Bytes document = Letters(20);
    Open(StandardCompoundLayout(document));
    const Items items = Show();
    const Items expected = {
        {-1, "'Brindle_MAIN', Type: Stream, Size: 20"},
        {0, HexLine(Bytes(document.begin(), document.begin() + 16))},
        {0, HexLine(Bytes(document.begin() + 16, document.end()))},
        {-1, "'Brindle_OBJECTS', Type: Storage, Size: 0"},
        {3, "'Object1', Type: Stream, Size: 4"},
        {4, HexLine({1, 2, 3, 4})},
    };
    EXPECT_EQ(items, expected);
    EXPECT_EQ(tree.images(), (std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {2, 2}, {0, 0}, {0, 0}, {2, 2}}));
    EXPECT_EQ(label(), NO_CLASS_ID);

    // The held stream still reads as the document after its preview.
    BYTE first[4] = {};
    EXPECT_EQ(DocSeek(doc, 2, 0), 2);
    EXPECT_EQ(DocRead(doc, first, 4), 4);
    EXPECT_EQ(first[0], document[2]);
}

TEST_F(StorageTree, TheClassIdIsShownUnlessItsFirst32BitsAreZero)
{
    const CLSID set = {0x0012ABCD, 0x9ABC, 0x00F0, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xA7, 0xF8}};
    Open(StandardCompoundLayout(Letters(4)), &set);
    Show();
    EXPECT_EQ(label(), "0012abcd-9abc-00f0-0102-03040506a7f8");

    CloseDocFile(doc);
    doc = nullptr;
    const CLSID zeroFirst = {0, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};
    Open(StandardCompoundLayout(Letters(4)), &zeroFirst);
    Show();
    EXPECT_EQ(label(), NO_CLASS_ID);
}

TEST_F(StorageTree, ASoleStorageAndStreamUnderOtherNamesAreShownThoughHeld)
{
    Open({Storage(L"Other", {Stream(L"Inner", {7})}), Stream(L"Doc", {1, 2}), Stream(L"\x05Summary", {'S'})});
    const Items items = Show();
    const Items expected = {
        {-1, "'Doc', Type: Stream, Size: 2"},
        {0, HexLine({1, 2})},
        {-1, "'Other', Type: Storage, Size: 0"},
        {2, "'Inner', Type: Stream, Size: 1"},
        {3, HexLine({7})},
        {-1, "(0x05)'Summary', Type: Stream, Size: 1"},
        {5, HexLine({'S'})},
    };
    EXPECT_EQ(items, expected);
}

TEST_F(StorageTree, PreviewsStopAt512BytesAndCountTheRest)
{
    Open({Storage(L"Brindle_OBJECTS",
                  {Stream(L"A512", Letters(512)), Stream(L"B513", Letters(513)), Stream(L"Empty", {}),
                   Storage(L"Sub", {Stream(L"Leaf", {9})})}),
          Stream(L"Brindle_MAIN", Letters(2000))});
    const Items items = Show();

    auto childrenOf = [&](const std::string& text) {
        Items children;
        int parent = -1;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].text == text)
                parent = static_cast<int>(i);
            else if (parent >= 0 && items[i].parent == parent)
                children.push_back(items[i]);
        }
        EXPECT_GE(parent, 0) << text;
        return children;
    };
    const Items exact = childrenOf("'A512', Type: Stream, Size: 512");
    ASSERT_EQ(exact.size(), 32u);
    const Bytes stream = Letters(512);
    EXPECT_EQ(exact[31].text, HexLine(Bytes(stream.begin() + 496, stream.end())));

    const Items over = childrenOf("'B513', Type: Stream, Size: 513");
    ASSERT_EQ(over.size(), 33u);
    EXPECT_EQ(over[32].text, "  *** 1 (0x1) BYTES OF DATA -NOT- DISPLAYED ***");

    const Items main = childrenOf("'Brindle_MAIN', Type: Stream, Size: 2000");
    ASSERT_EQ(main.size(), 33u);
    EXPECT_EQ(main[32].text, "  *** 1488 (0x5D0) BYTES OF DATA -NOT- DISPLAYED ***");

    EXPECT_TRUE(childrenOf("'Empty', Type: Stream, Size: 0").empty());
    const Items sub = childrenOf("'Sub', Type: Storage, Size: 0");
    ASSERT_EQ(sub.size(), 1u);
    EXPECT_EQ(sub[0].text, "'Leaf', Type: Stream, Size: 1");
}

TEST_F(StorageTree, OnlyTheDocumentsOwnStorageAndStreamStandInForARefusedOpen)
{
    Open({Storage(L"Brindle_OBJECTS", {Stream(L"Object1", {1})}), Stream(L"Brindle_MAIN", {2}),
          Storage(L"Extra", {Stream(L"Hidden", {3})}), Stream(L"Loose", {4})});
    // Held open elsewhere: the tree's own opens of these are refused as
    // already open, like the document's, but nothing may stand in for them.
    IStorage* extra = nullptr;
    IStream* loose = nullptr;
    ASSERT_EQ(doc->pRoot->OpenStorage(L"Extra", nullptr, INNER_MODE, nullptr, 0, &extra), S_OK);
    ASSERT_EQ(doc->pRoot->OpenStream(L"Loose", nullptr, INNER_MODE, 0, &loose), S_OK);

    const Items items = Show();
    const Items expected = {
        {-1, "'Extra', Type: Storage, Size: 0"},
        {-1, "'Loose', Type: Stream, Size: 1"},
        {1, "I/O Error, opening stream"},
        {-1, "'Brindle_MAIN', Type: Stream, Size: 1"},
        {3, HexLine({2})},
        {-1, "'Brindle_OBJECTS', Type: Storage, Size: 0"},
        {5, "'Object1', Type: Stream, Size: 1"},
        {6, HexLine({1})},
    };
    EXPECT_EQ(items, expected);

    // Inside the held storage itself an element that is open elsewhere is
    // not the document's either.
    IStream* object = nullptr;
    ASSERT_EQ(doc->pObjects->OpenStream(L"Object1", nullptr, INNER_MODE, 0, &object), S_OK);
    TreeCapture inner;
    ListStorageElements(inner.tree(), nullptr, ReadStorageElements(doc, doc->pObjects));
    EXPECT_EQ(inner.items(), (Items{{-1, "'Object1', Type: Stream, Size: 1"}, {0, "I/O Error, opening stream"}}));

    object->Release();
    loose->Release();
    extra->Release();
}

TEST_F(StorageTree, ADeepNestingIsListedTo32Levels)
{
    CompoundElement chain = Stream(L"Bottom", {1});
    for (int level = 39; level >= 0; --level)
        chain = Storage((L"L" + std::to_wstring(level)).c_str(), {chain});
    std::vector<CompoundElement> root = StandardCompoundLayout(Letters(4));
    root.push_back(chain);
    Open(root);

    const Items items = Show();
    int deepest = -1;
    for (const TreeItem& item : items)
        if (item.text.rfind("'L", 0) == 0)
            deepest = std::max(deepest, std::stoi(item.text.substr(2)));
    EXPECT_EQ(deepest, 31);
}
}
