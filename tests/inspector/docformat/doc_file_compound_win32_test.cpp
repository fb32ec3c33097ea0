/*
 * Writes compound files with chosen storages and streams and opens them through the same calls as
 * plain files. The standard names open, and so does a sole storage with a sole stream under other
 * names; the other layouts tried here give null. Reads and seeks act on the main stream. Deleting
 * the file afterwards shows that no handle is left, so the close has to come first. The header
 * listing is run on a document with an index and on one without.
 */
#include "inspector/docformat/document_open.h"
#include "inspector/seam/doc_file.h"

#include "tests/inspector/fixtures/compound_builder.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "tests/support/box_catcher.h"
#include "tests/support/temp_file.h"

namespace {
Bytes Document()
{
    DocumentBuilder builder;
    builder.addPacket({0, 0x01, 1, 0, Bytes{1, 2, 3, 4}, {}, {}});
    builder.documentArea = Bytes(48, 'x');
    return builder.build();
}

// The file can be deleted only when no handle, storage or stream is left open.
void ExpectNothingOpen(const TempFile& file)
{
    EXPECT_TRUE(file.remove()) << "something of the compound file stayed open";
}

TEST(CompoundDocFile, OpensTheStandardStorageAndStream)
{
    TempFile file;
    Bytes document = Document();
    ASSERT_TRUE(WriteCompoundFile(file.path(), StandardCompoundLayout(document)));

    DocFile* doc = OpenDocFile(file.path().c_str(), DOC_READ);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(IsCompoundDoc(doc));
    // A compound document is reached through its storages, so the file handle and the buffer stay
    // null while the root and the objects storage are set.
    EXPECT_EQ(doc->hFile, nullptr);
    EXPECT_NE(doc->pRoot, nullptr);
    EXPECT_NE(doc->pObjects, nullptr);
    EXPECT_EQ(doc->pBuffer, nullptr);

    Bytes read(document.size() + 10);
    EXPECT_EQ(DocRead(doc, read.data(), static_cast<int>(read.size())), static_cast<int>(document.size()));
    EXPECT_TRUE(std::equal(document.begin(), document.end(), read.begin()));
    EXPECT_EQ(DocRead(doc, read.data(), 16), 0) << "the end of the stream reads 0";
    LONG end = static_cast<LONG>(document.size());
    // The third argument is the origin: 0 is the start, 1 the current position, 2 the end. The
    // reads have left the position at the end, so -16 lands on end - 16.
    EXPECT_EQ(DocSeek(doc, -16, 1), end - 16) << "a negative offset moves back";
    EXPECT_EQ(DocRead(doc, read.data(), 16), 16);
    EXPECT_EQ(read[0], document[document.size() - 16]);
    EXPECT_EQ(DocSeek(doc, 4, 0), 4);
    EXPECT_EQ(DocSeek(doc, -1, 2), end - 1);

    EXPECT_EQ(CloseDocFile(doc), 0);
    ExpectNothingOpen(file);
}

TEST(CompoundDocFile, FallsBackToTheSoleStorageAndStreamUnderOtherNames)
{
    TempFile file;
    Bytes document = Document();
    // Streams inside a storage do not count, nor does a stream whose name starts with 0x05. That
    // leaves Pictures as the one storage and Body as the one stream.
    std::vector<CompoundElement> root = {
        {L"Pictures", true, {}, {{L"Inner", false, Bytes{9}, {}}}},
        {L"\x05SummaryInformation", false, Bytes{1, 2}, {}},
        {L"Body", false, document, {}},
    };
    ASSERT_TRUE(WriteCompoundFile(file.path(), root));

    DocFile* doc = OpenDocFile(file.path().c_str(), DOC_READ);
    ASSERT_NE(doc, nullptr);
    Bytes read(document.size());
    EXPECT_EQ(DocRead(doc, read.data(), static_cast<int>(read.size())), static_cast<int>(document.size()));
    EXPECT_EQ(read, document) << "the main stream is the sole user stream";
    CloseDocFile(doc);
    ExpectNothingOpen(file);
}

struct Layout
{
    const char* what;
    std::vector<CompoundElement> root;
};

TEST(CompoundDocFile, OtherLayoutsDoNotOpenAndLeaveNothingOpen)
{
    const Bytes data = Document();
    const CompoundElement storageA{L"A", true, {}, {}};
    const CompoundElement storageB{L"B", true, {}, {}};
    const CompoundElement stream{L"Main", false, data, {}};
    // The fourth layout has one storage and one stream like the fallback case, but its storage
    // bears the standard name, and then the stream must bear its standard name too.
    const Layout layouts[] = {
        {"two storages", {storageA, storageB, stream}},
        {"two streams", {storageA, stream, {L"Other", false, data, {}}}},
        {"no storage", {stream}},
        {"the objects storage with the main stream under another name",
         {{L"Brindle_OBJECTS", true, {}, {}}, stream}},
        {"the objects storage without a main stream", {{L"Brindle_OBJECTS", true, {}, {}}}},
    };
    for (const Layout& layout : layouts) {
        TempFile file;
        ASSERT_TRUE(WriteCompoundFile(file.path(), layout.root)) << layout.what;
        EXPECT_EQ(OpenDocFile(file.path().c_str(), DOC_READ), nullptr) << layout.what;
        ExpectNothingOpen(file);
    }
}

// 0xE9 has the same value in code page 1252 and in Unicode, whereas 0x80 has not. It is the 0x80
// that tells a real code page conversion from one that merely widens each byte.
TEST(CompoundDocFile, PathsOutsideAsciiStillReachTheStorage)
{
    // The euro sign is 0x80 in code page 1252 and U+20AC in the storage's path.
    TempFile file("_\x80_\xE9.lxd");
    ASSERT_TRUE(WriteCompoundFile(file.path(), StandardCompoundLayout(Document())));
    DocFile* doc = OpenDocFile(file.path().c_str(), DOC_READ);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(IsCompoundDoc(doc));
    CloseDocFile(doc);
}

using CompoundHeaderFields = DecoderTest;

TEST_F(CompoundHeaderFields, ListTheHeaderThenWhatTheIndexCheckReports)
{
    TempFile withIndex, withoutIndex;
    ASSERT_TRUE(WriteCompoundFile(withIndex.path(), StandardCompoundLayout(Document())));
    DocumentBuilder bare;
    bare.withIndex = false;
    ASSERT_TRUE(WriteCompoundFile(withoutIndex.path(), StandardCompoundLayout(bare.build())));

    PrefixHeader copy = {};
    DocFile* doc = OpenDocument(withIndex.path().c_str(), &copy);
    ASSERT_NE(doc, nullptr);
    LineCapture list;
    EXPECT_EQ(ListHeaderFields(doc, list.handle()), 0);
    EXPECT_EQ(list.lines().size(), 7u);
    CloseDocument(doc);

    doc = OpenDocument(withoutIndex.path().c_str(), &copy);
    ASSERT_NE(doc, nullptr);
    list.clear();
    // The seven header lines are listed first and the message of the index check comes eighth; the
    // result 1 passes on that this check failed.
    EXPECT_EQ(ListHeaderFields(doc, list.handle()), 1);
    ASSERT_EQ(list.lines().size(), 8u);
    EXPECT_EQ(list.lines()[0], "Offset to document area = 0x10");
    EXPECT_EQ(list.lines()[7], "No Index in this file");
    CloseDocument(doc);
}
}
