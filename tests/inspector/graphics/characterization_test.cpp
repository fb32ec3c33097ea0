/*
 * Feeds characterization headers, a flag word followed by the parts its bits call for, to
 * ReadCharacterization. The tests check the byte count, the printed lines and the matrix left in
 * g_currentMatrix. A run needs OpenGfx over the bytes and then StartDirectRun, with a list handle
 * or null, before the header is read. The decoder state is global, so the table test resets it
 * before each run, while the matrix test reads two headers in a row.
 */
#include "record_runs.h"

#include "inspector/graphics/characterization.h"
#include "inspector/graphics/fixed_point.h"

namespace {
using namespace record_runs;
using Characterization = GfxTest;

struct HeaderCase
{
    const char* name;
    Bytes bytes;
    WORD count;
    Lines lines;
};

Fixed32 Whole(LONG whole, DWORD fraction = 0)
{
    return {whole, fraction};
}

bool Same(const Fixed32& a, const Fixed32& b)
{
    return a.whole == b.whole && a.fraction == b.fraction;
}

// Rotation parts: angle 90, SxCos 1.0, SyCos 2.0, -KxSin 0.5, KySin -0.5.
ByteWriter Rotation(uint16_t flags)
{
    // Flags and five values with 16 bits of fraction, 22 bytes in all. 0xFFFF8000 is whole -1 with
    // fraction 0x8000, so -1 + 0.5 = -0.5. The calls work on a temporary writer, and std::move
    // lets its bytes move into the result instead of being copied.
    return std::move(ByteWriter().u16(flags).u32(0x005A0000).u32(0x00010000).u32(0x00020000).u32(0x00008000).u32(0xFFFF8000));
}

TEST_F(Characterization, CountsTheBytesOfEveryPartAndPrintsThemUnlessTerse)
{
    // Bit 0x10 brings 20 bytes of rotation, 0x02 brings 12 of translation, and 0x08, 0x04 and 0x01
    // bring eight each for scale, shear and taper. So 0x0012 takes 2 + 20 + 12 = 34 bytes. A scale
    // beside a rotation adds none, which keeps 0x0018 at 22. A translation value has its 16-bit
    // fraction before the 32-bit whole, so 0x8000 and 10 make 10.5. The object ID has its high
    // word first.
    const HeaderCase cases[] = {
        {"nothing but flags", {0x00, 0x00}, 2, {"Characterization Flag =    0h "}},
        {"drawing flags in table order",
         {0x00, 0xF9},
         2,
         {"Characterization Flag = f900h ", "  Entity is to be Framed ", "  Entity is to be Closed ",
          "  Entity is to be Filled ", "  Entity Path is composed by Winding Rule ",
          "  Entity Draw Direction is Clockwise ", "  State Changes within entity only apply to entity "}},
        {"rotation and translation",
         Rotation(0x0012).u16(0x8000).u32(10).u16(0).u32(0xFFFFFFFE).bytes,
         34,
         {"Characterization Flag =   12h ", "  Entity is to be Rotated ", "  Rotating Elements: ",
          "    Rotation Angle = 005a.0000h (i:   90 f:00000)", "    SxCos\xE9" "         = 0001.0000h (i:    1 f:00000)",
          "    SyCos\xE9" "         = 0002.0000h (i:    2 f:00000)",
          "    -KxSin\xE9" "        = 0000.8000h (i:    0 f:32768)",
          "    KySin\xE9" "         = ffff.8000h (i:   -1 f:32768)", "  Entity is to be Translated ",
          "  Translation Elements: ", "    Tx =        ah.8000h (i:        10 f:32768)",
          "    Ty = fffffffeh.   0h (i:        -2 f:0)"}},
        {"a scale under a rotation reads nothing and shows the rotation's values",
         Rotation(0x0018).bytes,
         22,
         {"Characterization Flag =   18h ", "  Entity is to be Rotated ", "  Rotating Elements: ",
          "    Rotation Angle = 005a.0000h (i:   90 f:00000)", "    SxCos\xE9" "         = 0001.0000h (i:    1 f:00000)",
          "    SyCos\xE9" "         = 0002.0000h (i:    2 f:00000)",
          "    -KxSin\xE9" "        = 0000.8000h (i:    0 f:32768)",
          "    KySin\xE9" "         = ffff.8000h (i:   -1 f:32768)", "  Entity is to be Scaled ", "  Scaling Elements: ",
          "    SxCos\xE9" " = 0001.0000h (i:    1 f:00000) ", "    SyCos\xE9" " = 0002.0000h (i:    2 f:00000) "}},
        {"edit lock and a four-byte object ID",
         ByteWriter().u16(0x00A0).u32(0x12345678).u16(0x8001).u16(0x0002).bytes,
         10,
         {"Characterization Flag =   a0h ", "  Edit Locks are defined for entity ", "  Edit Lock Flag = 12345678h ",
          "        Entity Object ID = 0x80010002"}},
        {"scale and shear without a rotation",
         ByteWriter().u16(0x000C).u32(0x00030000).u32(0x00040000).u32(0x00010000).u32(0x00020000).bytes,
         18,
         {"Characterization Flag =    ch ", "  Entity is to be Scaled ", "  Scaling Elements: ",
          "    SxCos\xE9" " = 0003.0000h (i:    3 f:00000) ", "    SyCos\xE9" " = 0004.0000h (i:    4 f:00000) ",
          "  Entity is to be Sheared ", "  Shearing Elements: ", "    -KxSin\xE9" " = 0001.0000h (i:    1 f:00000) ",
          "    KySin\xE9" "  = 0002.0000h (i:    2 f:00000) "}},
        {"taper",
         ByteWriter().u16(0x0001).u32(0x00018000).u32(0xFFFF0000).bytes,
         10,
         {"Characterization Flag =    1h ", "  Entity is to be Tapered ", "  Taper Elements: ",
          "  Px = 18000h (98304)", "   0001.8000h (i:    1 f:32768) ", "  Py = ffff0000h (-65536)",
          "   ffff.0000h (i:   -1 f:00000) "}},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGfxDecoder();
        OpenGfx gfx(c.bytes);
        LineCapture list;
        StartDirectRun(gfx, list.handle());
        EXPECT_EQ(ReadCharacterization(), c.count);
        EXPECT_EQ(g_gfxPos, c.count);
        EXPECT_EQ(list.lines(), c.lines);

        ResetGfxDecoder();
        // Terse mode drops the lines but must not change the count. The next case expects lines
        // again, so the reset at the top of the loop has to turn it off.
        g_gfxTerse = TRUE;
        LineCapture terse;
        StartDirectRun(gfx, terse.handle());
        EXPECT_EQ(ReadCharacterization(), c.count);
        EXPECT_TRUE(terse.lines().empty());
    }
}

TEST_F(Characterization, BuildsTheMatrixFromItsParts)
{
    OpenGfx rotated(Rotation(0x0012).u16(0x8000).u32(10).u16(0).u32(0xFFFFFFFE).bytes);
    StartDirectRun(rotated, nullptr);
    ReadCharacterization();
    EXPECT_TRUE(Same(g_currentMatrix.m0, Whole(1)));
    // KySin goes to m1 and -KxSin to m2. The matrix has 32 bits of fraction, so the header's
    // 0x8000 becomes 0x80000000, and -0.5 is whole -1 plus a half.
    EXPECT_TRUE(Same(g_currentMatrix.m1, Whole(-1, 0x80000000)));
    EXPECT_TRUE(Same(g_currentMatrix.m2, Whole(0, 0x80000000)));
    EXPECT_TRUE(Same(g_currentMatrix.m3, Whole(2)));
    EXPECT_TRUE(Same(g_currentMatrix.m4, Whole(10, 0x80000000)));
    EXPECT_TRUE(Same(g_currentMatrix.m5, Whole(-2)));
    EXPECT_EQ(g_charFlags, 0x0012);

    // A taper is shown, not applied; a header without parts leaves the identity.
    OpenGfx plain(ByteWriter().u16(0x2001).u32(1).u32(2).bytes);
    // Runs after the rotated header, so the identity found below has replaced the values checked
    // above.
    StartDirectRun(plain, nullptr);
    ReadCharacterization();
    EXPECT_TRUE(IsIdentityMatrix());
    EXPECT_EQ(g_charFlags, 0x2001);
}

TEST_F(Characterization, ATranslationWithAHalfFractionMovesAPointByTenAndAHalf)
{
    OpenGfx gfx(ByteWriter().u16(0x0002).u16(0x8000).u32(10).u16(0).u32(0).bytes);
    StartDirectRun(gfx, nullptr);
    ReadCharacterization();
    g_doublePrecision = 1;
    DWORD x = 0, y = 0;
    // The point is 1.0, 2.0 with 16 bits of fraction. x becomes 1 + 10.5 = 11.5, or 0x000B8000,
    // and y moves by 0.
    TransformCoordPoint(0x00010000, 0x00020000, &x, &y);
    EXPECT_EQ(x, 0x000B8000u);
    EXPECT_EQ(y, 0x00020000u);
}
}
