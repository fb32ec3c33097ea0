#include "inspector/docformat/packet_index.h"

#include "inspector/docformat/decoder_state.h"
#include "tests/inspector/docformat/document_fixture.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/line_capture.h"

#include <functional>
#include <string>

namespace {
using PacketIndex = DecoderTest;

// A copy of a field of a packed record: gtest would bind a reference to it.
template <typename T>
T Value(T field)
{
    return field;
}

DocumentBuilder WithPackets(unsigned count)
{
    DocumentBuilder builder;
    for (unsigned i = 0; i < count; ++i)
        builder.addPacket(Packet(static_cast<BYTE>(0x30 + i), Bytes{static_cast<unsigned char>(i)}));
    return builder;
}

struct NoIndexCase
{
    const char* what;
    std::function<void(DocumentBuilder&)> damage;
};

TEST_F(PacketIndex, FilesWithoutAnIndexReportItAndLeaveTheIndexEmpty)
{
    const NoIndexCase cases[] = {
        {"document offset 16", [](DocumentBuilder& b) { b.withIndex = false; }},
        {"document offset 0 with index bytes behind the header", [](DocumentBuilder& b) { b.storedDocOffset = 0; }},
        {"first index byte 3", [](DocumentBuilder& b) { b.indexMarker = 3; }},
        {"first index byte 0", [](DocumentBuilder& b) { b.indexMarker = 0; }},
    };
    for (const NoIndexCase& c : cases) {
        // The previous document had an index: its count must not survive.
        OpenedDocument previous(WithPackets(3));
        ASSERT_EQ(ReadIndex(previous.doc, nullptr), 0);
        ASSERT_EQ(IndexCount(), 4);

        DocumentBuilder builder = WithPackets(2);
        c.damage(builder);
        OpenedDocument document(builder);
        LineCapture list;
        EXPECT_EQ(ReadIndex(document.doc, list.handle()), 0x10) << c.what;
        EXPECT_EQ(list.lines(), std::vector<std::string>{"No Index in this file"}) << c.what;
        EXPECT_EQ(Value(g_indexHeader.marker), 0) << c.what;
        EXPECT_EQ(Value(g_indexHeader.count), 0) << c.what;
        EXPECT_EQ(IndexCount(), 0) << c.what;
        EXPECT_EQ(FindPacket(1), nullptr) << c.what;
        FreeIndex();
    }
}

TEST_F(PacketIndex, AnIndexOffsetOf16OrLessReadsTheIndexBehindTheHeader)
{
    for (WORD stored : {WORD(0), WORD(10), WORD(16)}) {
        DocumentBuilder builder = WithPackets(2);
        builder.header.indexOffset = stored;
        OpenedDocument document(builder);
        LineCapture list;
        EXPECT_EQ(ReadIndex(document.doc, list.handle()), 0) << stored;
        EXPECT_TRUE(list.lines().empty()) << stored;
        EXPECT_EQ(Value(g_header.indexOffset), 16) << stored;
        EXPECT_EQ(Value(g_indexHeader.indexOffset), 16u) << "the header's stored u32 at 10 is replaced";
        EXPECT_EQ(IndexCount(), 3) << stored;
        ASSERT_NE(FindPacket(2), nullptr);
        EXPECT_EQ(Value(FindPacket(2)->type), 0x31) << stored;
        FreeIndex();
    }
}

TEST_F(PacketIndex, AnIndexFurtherOnIsReadAtItsOffset)
{
    DocumentBuilder builder = WithPackets(1);
    builder.header.indexOffset = 0x40;
    OpenedDocument document(builder);
    EXPECT_EQ(ReadIndex(document.doc, nullptr), 0);
    EXPECT_EQ(Value(g_indexHeader.indexOffset), 0x40u);
    EXPECT_EQ(IndexCount(), 2);
    ASSERT_NE(FindPacket(1), nullptr);
    EXPECT_EQ(Value(FindPacket(1)->offset), 0x40u + 2 * 14);
}

TEST_F(PacketIndex, ACountOfOneOrZeroHasNoPackets)
{
    for (WORD count : {WORD(1), WORD(0)}) {
        DocumentBuilder builder = WithPackets(2);
        builder.storedIndexCount = count;
        OpenedDocument document(builder);
        EXPECT_EQ(ReadIndex(document.doc, nullptr), 0) << count;
        EXPECT_EQ(IndexCount(), count) << count;
        EXPECT_EQ(FindPacket(0), nullptr);
        EXPECT_EQ(FindPacket(1), nullptr) << count;
        FreeIndex();
    }
}

TEST_F(PacketIndex, ACountLargerThanTheFileIsBoundedByTheEntriesRead)
{
    DocumentBuilder builder = WithPackets(2);
    builder.storedIndexCount = 0xFFFF;
    const Bytes bytes = builder.build();
    OpenedDocument document(bytes);
    EXPECT_EQ(ReadIndex(document.doc, nullptr), 0);
    EXPECT_EQ(Value(g_indexHeader.count), 0xFFFF);
    // Everything behind the index header is taken as entries, as far as it goes.
    const WORD whole = static_cast<WORD>((bytes.size() - 16 - 14) / 14);
    EXPECT_EQ(IndexCount(), whole + 1);
    EXPECT_NE(FindPacket(whole), nullptr);
    EXPECT_EQ(FindPacket(whole + 1), nullptr);
    EXPECT_EQ(FindPacket(0xFFFE), nullptr);
}

TEST_F(PacketIndex, AnIndexThatChangesBetweenTwoReadsIsReadAsItNowStands)
{
    OpenedDocument document(WithPackets(2));
    ASSERT_EQ(ReadIndex(document.doc, nullptr), 0);
    EXPECT_EQ(IndexCount(), 3);

    document.rewrite(WithPackets(40));
    ASSERT_EQ(ReadIndex(document.doc, nullptr), 0);
    EXPECT_EQ(IndexCount(), 41) << "the array grows with the count";
    ASSERT_NE(FindPacket(40), nullptr);
    EXPECT_EQ(Value(FindPacket(40)->type), 0x30 + 39);

    document.rewrite(WithPackets(1));
    ASSERT_EQ(ReadIndex(document.doc, nullptr), 0);
    EXPECT_EQ(IndexCount(), 2);
    EXPECT_EQ(FindPacket(2), nullptr) << "entries of the longer index are not used";

    // Cut right behind the index header: it still counts 41 entries, none of
    // which the file holds now.
    Bytes cut = WithPackets(40).build();
    cut.resize(16 + 14);
    document.rewrite(cut);
    ASSERT_EQ(ReadIndex(document.doc, nullptr), 0);
    EXPECT_EQ(Value(g_indexHeader.count), 41);
    EXPECT_EQ(IndexCount(), 1) << "no entry of an earlier read is used";
    EXPECT_EQ(FindPacket(1), nullptr);
}

TEST_F(PacketIndex, TheIndexIsFreedAndEmptyAfterFreeIndex)
{
    OpenedDocument document(WithPackets(2));
    ASSERT_EQ(ReadIndex(document.doc, nullptr), 0);
    FreeIndex();
    EXPECT_EQ(g_index, nullptr);
    EXPECT_EQ(IndexCount(), 0);
    EXPECT_EQ(FindPacket(1), nullptr);
}

struct NameCase
{
    BYTE type;
    BYTE fileType;
    const char* name;
};

TEST_F(PacketIndex, PacketTypesAreNamedByTheTableAndSetFilesRenameTwo)
{
    const NameCase cases[] = {
        {0x00, FILETYPE_DOCUMENT, "available entry"},
        {0x01, FILETYPE_DOCUMENT, "Document Height"},
        {0x07, FILETYPE_DOCUMENT, "Native Filename"},
        {0x3F, FILETYPE_DOCUMENT, "Native Filename"},
        {0x35, FILETYPE_DOCUMENT, "MidEast Default Font/Size (6.1)"},
        {0x80, FILETYPE_DOCUMENT, "SGML - External File (6.1)"},
        {0x81, FILETYPE_DOCUMENT, "SGML - Notation Attr (6.1)"},
        {0x82, FILETYPE_DOCUMENT, "SGML - DTD Entity Ref"},
        {0x81, FILETYPE_GRAPHICS, "SGML - Notation Attr (6.1)"},
        {0x81, FILETYPE_SET, "Misc. 1 (only in setup)"},
        {0x82, FILETYPE_SET, "Misc. 2 "},
        {0x83, FILETYPE_SET, "Serial/Licence number"},
        {0xAB, FILETYPE_DOCUMENT, "HRF ( 6 fonts)"},
        {0xD7, FILETYPE_DOCUMENT, "Send Mail History List"},
        {0x2F, FILETYPE_DOCUMENT, ""},
        {0x37, FILETYPE_DOCUMENT, ""},
        {0x52, FILETYPE_DOCUMENT, ""},
        {0x88, FILETYPE_DOCUMENT, ""},
        {0xCF, FILETYPE_DOCUMENT, ""},
        {0xD8, FILETYPE_DOCUMENT, ""},
        {0xFF, FILETYPE_SET, ""},
    };
    for (const NameCase& c : cases) {
        g_header.fileType = c.fileType;
        char name[PACKET_TYPE_NAME_SIZE] = "stale";
        GetPacketTypeName(name, c.type);
        EXPECT_STREQ(name, c.name) << std::hex << unsigned(c.type) << " in file type " << unsigned(c.fileType);
    }
}

TEST_F(PacketIndex, EveryTypeNameFitsTheBufferAndOnly133TypesBesidesZeroHaveOne)
{
    int named = 0;
    for (unsigned type = 1; type <= 0xFF; ++type) {
        char name[PACKET_TYPE_NAME_SIZE];
        GetPacketTypeName(name, static_cast<BYTE>(type));
        EXPECT_LE(std::string(name).size(), 31u) << type;
        named += name[0] != '\0';
    }
    EXPECT_EQ(named, 135) << "133 named types and the two that set files rename";
}

TEST_F(PacketIndex, IndexLinesNameTheHeaderDeletedAndAvailableEntries)
{
    PacketEntry entry = {};
    char name[PACKET_TYPE_NAME_SIZE];
    GetIndexLineName(name, 0, entry);
    EXPECT_STREQ(name, "index information");
    GetIndexLineName(name, 1, entry);
    EXPECT_STREQ(name, "available entry");
    entry.size = 5;
    GetIndexLineName(name, 1, entry);
    EXPECT_STREQ(name, "deleted packet");
    entry.type = 0x30;
    GetIndexLineName(name, 1, entry);
    EXPECT_STREQ(name, "Style Data");
    GetIndexLineName(name, 0, entry);
    EXPECT_STREQ(name, "index information");
}
}
