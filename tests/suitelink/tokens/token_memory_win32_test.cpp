// Locked global blocks: freed only once no lock is left, flags cut to 16 bits.
#include "suitelink/tokens/token_memory.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
TEST(TokenMemory, ABlockLockedTwiceSurvivesTheFirstFree)
{
    int before = LivePtrCount();
    void* pointer = AllocPtr(24, GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_TRUE(pointer);
    HGLOBAL block = GlobalHandle(pointer);
    EXPECT_EQ(GlobalSize(block), 24u);
    EXPECT_EQ(static_cast<const BYTE*>(pointer)[23], 0) << "zeroed";
    GlobalLock(block);

    FreePtr(pointer);
    EXPECT_EQ(LivePtrCount(), before + 1);
    EXPECT_EQ(GlobalFlags(block) & GMEM_LOCKCOUNT, 1u);
    FreePtr(pointer);
    EXPECT_EQ(LivePtrCount(), before);
}

TEST(TokenMemory, OnlyTheLowSixteenBitsOfTheFlagsReachTheAllocation)
{
    void* pointer = AllocPtr(8, 0xFFFF0000u | GMEM_MOVEABLE | GMEM_ZEROINIT);
    ASSERT_TRUE(pointer);
    EXPECT_EQ(GlobalSize(GlobalHandle(pointer)), 8u);
    FreePtr(pointer);
}

TEST(TokenMemory, FixedBlocksAndNullAreReleasedToo)
{
    int before = LivePtrCount();
    void* pointer = AllocPtr(8, GMEM_FIXED);
    ASSERT_TRUE(pointer);
    FreePtr(pointer);
    FreePtr(nullptr);
    EXPECT_EQ(LivePtrCount(), before);
}

TEST(TokenMemory, ACopyIsABlockOfItsOwnWithTheSameBytes)
{
    int before = LivePtrCount();
    const BYTE bytes[] = {1, 2, 3, 0xFF};
    void* copy = AllocCopy(bytes, sizeof bytes);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, static_cast<const void*>(bytes));
    EXPECT_EQ(GlobalSize(GlobalHandle(copy)), sizeof bytes);
    EXPECT_EQ(std::memcmp(copy, bytes, sizeof bytes), 0);
    EXPECT_EQ(LivePtrCount(), before + 1);
    FreePtr(copy);
    EXPECT_EQ(LivePtrCount(), before);
}
}
