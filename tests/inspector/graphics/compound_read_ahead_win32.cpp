// A graphics file stored as a compound file: the read-ahead reads the main
// stream, whose last block is shorter than the buffer.
#include "gfx_fixture.h"

#include "inspector/graphics/graphics_decoder.h"
#include "inspector/graphics/record_codes.h"

#include "tests/inspector/fixtures/compound_builder.h"
#include "tests/inspector/fixtures/line_capture.h"

namespace {
using CompoundGraphics = GfxTest;

TEST_F(CompoundGraphics, TheLastPartialBlockOfTheMainStreamIsRead)
{
    GfxFileBuilder file;
    for (int i = 0; i < 2500; ++i)
        file.records.rec(2, RECORD_PEN_SIZE, 0, {static_cast<unsigned char>(i), 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0});
    file.records.rec(2, RECORD_END, 0, {});
    Bytes bytes = file.build();
    ASSERT_NE(bytes.size() % READ_AHEAD_SIZE, 0u);
    ASSERT_GT(bytes.size(), 2 * READ_AHEAD_SIZE);

    TempFile path(".lxg");
    ASSERT_TRUE(WriteCompoundFile(path.path(), StandardCompoundLayout(bytes)));
    DocFile* doc = OpenDocFile(path.path().c_str(), DOC_READ);
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(IsCompoundDoc(doc));
    AttachReadAhead(doc);

    size_t matching = 0;
    while (matching < bytes.size() && ReadAheadByte(doc) == bytes[matching])
        ++matching;
    EXPECT_EQ(matching, bytes.size());
    EXPECT_EQ(ReadAheadByte(doc), -1);

    LineCapture list, corruption;
    EXPECT_TRUE(ListRecords(doc, list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF));
    ASSERT_EQ(list.lines().size(), 2501u);
    EXPECT_EQ(list.itemData().back(), file.recordOffset(2500));
    // Each Pen Size reads 4 of its 12 bytes: two error lines a record, the
    // last pair numbered with the last record, whose bytes are in the last block.
    EXPECT_TRUE(CheckGraphicsCorruption(doc, corruption.handle()));
    ASSERT_EQ(corruption.lines().size(), 5000u);
    EXPECT_EQ(corruption.lines().back(), "Warning:  All data not read in previous record, 8 bytes left over.");
    EXPECT_EQ(corruption.itemData().back(), 2499u | LINE_ERROR);

    DetachReadAhead(doc);
    CloseDocFile(doc);
}
}
