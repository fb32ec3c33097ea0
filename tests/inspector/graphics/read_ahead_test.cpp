/*
 * Checks the buffered reader that hands out a file byte by byte from blocks of up to 16384 bytes.
 * The block lives in the DocFile: bufferStart is its file offset, bufferPos the next byte inside
 * it and cbBuffer the number of bytes held. The tests watch these fields to tell a move inside the
 * block from a reload, and g_gfxEndOfData for the end.
 */
#include "gfx_fixture.h"

namespace {
using ReadAhead = GfxTest;

// The i / 251 term keeps blocks apart. Since i * 7 repeats every 256 bytes, offsets 0 and 16384
// would otherwise hold the same value; with it they hold 0 and 65. Seed 1 changes every byte.
Bytes Pattern(size_t size, unsigned seed = 0)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<unsigned char>((i * 7 + i / 251 + seed) & 0xFF);
    return bytes;
}

TEST_F(ReadAhead, DeliversEveryByteInOrderThenTheEndAroundTheBlockSize)
{
    for (size_t size : {size_t{0}, size_t{10}, size_t{16383}, size_t{16384}, size_t{16385}, size_t{40000}}) {
        Bytes bytes = Pattern(size);
        OpenGfx gfx(bytes);
        ASSERT_NE(gfx.doc(), nullptr);
        bool inOrder = true;
        for (size_t i = 0; i < size && inOrder; ++i) {
            ASSERT_EQ(ReadAheadTell(gfx.doc()), i);
            inOrder = ReadAheadByte(gfx.doc()) == bytes[i];
        }
        EXPECT_TRUE(inOrder) << "size " << size;
        EXPECT_EQ(ReadAheadByte(gfx.doc()), -1) << "size " << size;
        EXPECT_TRUE(g_gfxEndOfData);
        EXPECT_EQ(ReadAheadByte(gfx.doc()), -1) << "size " << size;
    }
}

TEST_F(ReadAhead, AFileOfExactlyOneBlockEndsWithOneEmptyRefill)
{
    OpenGfx gfx(Pattern(16384));
    for (int i = 0; i < 16384; ++i)
        ReadAheadByte(gfx.doc());
    // Taking the last byte does not refill; only the next request does.
    EXPECT_EQ(gfx.doc()->bufferStart, 0u);
    EXPECT_EQ(ReadAheadByte(gfx.doc()), -1);
    EXPECT_EQ(gfx.doc()->bufferStart, 16384u);
    EXPECT_EQ(gfx.doc()->cbBuffer, 0u);
    // A short block marks the last one: no further refill moves the reader.
    EXPECT_EQ(ReadAheadByte(gfx.doc()), -1);
    EXPECT_EQ(gfx.doc()->bufferStart, 16384u);
}

// The file is rewritten under the open reader: bytes the reader still holds
// come out as they were, a reload shows the new ones.
TEST_F(ReadAhead, SeeksBackAndByZeroMoveInsideTheBlockAndReloadForward)
{
    Bytes before = Pattern(40000);
    Bytes after = Pattern(40000, 1);
    OpenGfx gfx(before);
    DocFile* doc = gfx.doc();
    for (int i = 0; i < 16384 + 100; ++i)
        ReadAheadByte(doc);
    ASSERT_EQ(doc->bufferStart, 16384u);
    gfx.file().write(after);

    ASSERT_EQ(ReadAheadSeek(doc, 16384 + 40, 0), 0);
    EXPECT_EQ(doc->bufferStart, 16384u);
    EXPECT_EQ(doc->bufferPos, 40u);
    EXPECT_EQ(ReadAheadByte(doc), before[16384 + 40]);

    // The read above left the reader at offset 41, so this is the seek by zero.
    ASSERT_EQ(ReadAheadSeek(doc, 16384 + 41, 0), 0);
    EXPECT_EQ(ReadAheadByte(doc), before[16384 + 41]);

    // Offset 500 lies within the block's range, yet a forward seek reloads, and the new block
    // starts at the target itself, not at a multiple of 16384.
    ASSERT_EQ(ReadAheadSeek(doc, 16384 + 500, 0), 0);
    EXPECT_EQ(doc->bufferStart, 16384u + 500);
    EXPECT_EQ(doc->bufferPos, 0u);
    EXPECT_EQ(ReadAheadByte(doc), after[16384 + 500]);

    ASSERT_EQ(ReadAheadSeek(doc, 10, 0), 0);
    EXPECT_EQ(ReadAheadByte(doc), after[10]);
}

TEST_F(ReadAhead, FailedSeeksLeaveNoBytesAndSetTheEndOfData)
{
    Bytes bytes = Pattern(100);
    OpenGfx gfx(bytes);
    DocFile* doc = gfx.doc();
    ReadAheadByte(doc);
    // This seek is refused before anything moves, so the next byte is still number 1. The failure
    // below differs: it drops the block and sets the end flag.
    EXPECT_EQ(ReadAheadSeek(doc, 5, 1), -1);
    EXPECT_EQ(ReadAheadByte(doc), bytes[1]);

    EXPECT_EQ(ReadAheadSeek(doc, 0x80000000u, 0), -1);
    EXPECT_TRUE(g_gfxEndOfData);
    EXPECT_EQ(doc->cbBuffer, 0u);
    EXPECT_EQ(ReadAheadByte(doc), -1);

    // A seek that succeeds clears the flag, so the reader recovers from a failed one.
    EXPECT_EQ(ReadAheadSeek(doc, 3, 0), 0);
    EXPECT_FALSE(g_gfxEndOfData);
    EXPECT_EQ(ReadAheadByte(doc), bytes[3]);
}

TEST_F(ReadAhead, ASeekPastTheEndFindsTheEnd)
{
    OpenGfx gfx(Pattern(100));
    // The seek itself succeeds; the end shows only at the next read.
    EXPECT_EQ(ReadAheadSeek(gfx.doc(), 5000, 0), 0);
    EXPECT_EQ(ReadAheadByte(gfx.doc()), -1);
}
}
