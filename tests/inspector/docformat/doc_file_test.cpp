/*
 * Checks reading, seeking and closing of a plain file whose bytes equal their offsets, and that a
 * missing file or a folder gives null.
 */
#include "inspector/seam/doc_file.h"

#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// Byte i holds i modulo 256, so a byte read back tells the offset it came from.
Bytes Counting(size_t count)
{
    Bytes bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<unsigned char>(i);
    return bytes;
}

TEST(PlainDocFile, ReadsSeeksAndEndsWithZero)
{
    TempFile file;
    file.write(Counting(40));
    DocFile* doc = OpenDocFile(file.path().c_str(), DOC_READ);
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(IsCompoundDoc(doc));
    EXPECT_EQ(doc->pRoot, nullptr);

    unsigned char buffer[64] = {};
    EXPECT_EQ(DocRead(doc, buffer, 16), 16);
    EXPECT_EQ(buffer[15], 15);
    // Position 16 less 4 is 12, and of the 40 bytes 28 are left for the next read of 64.
    EXPECT_EQ(DocSeek(doc, -4, 1), 12);
    EXPECT_EQ(DocRead(doc, buffer, 64), 28) << "a short read is not an error";
    EXPECT_EQ(buffer[0], 12);
    EXPECT_EQ(DocRead(doc, buffer, 16), 0) << "the end reads 0, not -1";
    EXPECT_EQ(DocSeek(doc, -8, 2), 32);
    EXPECT_EQ(DocSeek(doc, 5, 0), 5);

    EXPECT_EQ(CloseDocFile(doc), 0);
    EXPECT_TRUE(file.remove()) << "nothing stays open after the close";
}

TEST(PlainDocFile, MissingFilesAndFoldersDoNotOpen)
{
    TempFile missing;
    // Nothing has been written to this TempFile, so no file exists at its path.
    EXPECT_EQ(OpenDocFile(missing.path().c_str(), DOC_READ), nullptr);

    std::filesystem::path folder = std::filesystem::path(missing.path()).concat("_folder");
    std::filesystem::create_directory(folder);
    EXPECT_EQ(OpenDocFile(folder.string().c_str(), DOC_READ), nullptr);
    std::filesystem::remove(folder);
}
}
