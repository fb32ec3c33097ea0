/*
 * Checks the signed 32.32 arithmetic behind the coordinate transforms: sums, products, negation,
 * conversions and the current matrix. A Fixed32 is a signed whole part plus a fraction that counts
 * upward, so -0.5 is {-1, 0x80000000}. Conversions from and to coordinates depend on the global
 * g_doublePrecision, which chooses between plain integers and 16.16, and the tests switch it as
 * they go.
 */
#include "gfx_fixture.h"

// Found by argument lookup, so they live beside Fixed32 in the global namespace.
static bool operator==(const Fixed32& a, const Fixed32& b)
{
    return a.whole == b.whole && a.fraction == b.fraction;
}

static std::ostream& operator<<(std::ostream& out, const Fixed32& v)
{
    return out << "{" << std::hex << static_cast<unsigned long>(v.whole) << ", " << static_cast<unsigned long>(v.fraction) << "}";
}

namespace {
using FixedPoint = GfxTest;

constexpr Fixed32 MAX_VALUE = {0x7FFFFFFF, 0xFFFFFFFF};
// The negative limit is one fraction step above the true minimum, which makes it the exact
// negation of MAX_VALUE.
constexpr Fixed32 MIN_SATURATED = {static_cast<LONG>(0x80000000u), 0x00000001};

Fixed32 F(long whole, DWORD fraction = 0)
{
    return {static_cast<LONG>(whole), fraction};
}

enum class Op { Add, Mul };

struct ArithmeticCase
{
    const char* name;
    Op op;
    Fixed32 a;
    Fixed32 b;
    Fixed32 result;
};

TEST_F(FixedPoint, SumsAndProductsSaturate)
{
    // Products clamp before the whole part is full: 32767 x 65536 is 2,147,418,112, below 2^31,
    // and still gives MAX_VALUE. In the sums, -0.5 + 0.25 = -0.25 is stored as {-1, 0xC0000000}.
    const ArithmeticCase cases[] = {
        {"1.5 + 1.5 carries the fraction", Op::Add, F(1, 0x80000000), F(1, 0x80000000), F(3)},
        {"max + positive stays max", Op::Add, MAX_VALUE, F(0, 1), MAX_VALUE},
        {"saturated negative - 1 stays", Op::Add, MIN_SATURATED, F(-1), MIN_SATURATED},
        {"-0.5 + 0.25", Op::Add, F(-1, 0x80000000), F(0, 0x40000000), F(-1, 0xC0000000)},
        {"2.0 x -0.5", Op::Mul, F(2), F(-1, 0x80000000), F(-1)},
        {"-1.0 x -1.0", Op::Mul, F(-1), F(-1), F(1)},
        {"1.5 x 1.5", Op::Mul, F(1, 0x80000000), F(1, 0x80000000), F(2, 0x40000000)},
        {"65535 x 65536 saturates", Op::Mul, F(65535), F(65536), MAX_VALUE},
        {"32767 x 65536 saturates", Op::Mul, F(32767), F(65536), MAX_VALUE},
        {"-32767 x 65536 saturates negative", Op::Mul, F(-32767), F(65536), MIN_SATURATED},
        {"fractions truncate", Op::Mul, F(0, 1), F(0, 0x80000000), F(0)},
    };
    for (const ArithmeticCase& c : cases) {
        Fixed32 out;
        if (c.op == Op::Add)
            Fixed32Add(&c.a, &c.b, &out);
        else
            Fixed32Mul(&c.a, &c.b, &out);
        EXPECT_EQ(out, c.result) << c.name;
    }
}

TEST_F(FixedPoint, NegationAndMagnitudeWorkOnTheWhole64Bits)
{
    Fixed32 v = F(0, 1);
    Fixed32Negate(&v);
    EXPECT_EQ(v, F(-1, 0xFFFFFFFF));
    Fixed32Abs(&v);
    EXPECT_EQ(v, F(0, 1));
    // The true minimum has no positive counterpart, so its magnitude is itself. As a 16.16
    // coordinate it becomes 0, since the low 16 bits of its whole part and its fraction are all
    // zero.
    Fixed32 trueMinimum = F(static_cast<long>(static_cast<LONG>(0x80000000u)));
    Fixed32Abs(&trueMinimum);
    EXPECT_EQ(trueMinimum.whole, static_cast<LONG>(0x80000000u));
    g_doublePrecision = 1;
    EXPECT_EQ(Fixed32ToCoord(trueMinimum), 0u);
}

TEST_F(FixedPoint, CoordinatesPassThroughTheCurrentTransform)
{
    DWORD x, y;
    TransformCoordPoint(0xFFFF, 7, &x, &y);
    EXPECT_EQ(x, 0xFFFFu) << "single precision keeps the integer it is given";
    EXPECT_EQ(y, 7u);

    g_doublePrecision = 1;
    // 1.5 and -0.5 in 16.16; the identity must return them bit for bit.
    TransformCoordPoint(0x00018000, 0xFFFF8000, &x, &y);
    EXPECT_EQ(x, 0x00018000u);
    EXPECT_EQ(y, 0xFFFF8000u);

    g_currentMatrix.m0 = F(2);
    TransformCoordPoint(0x00018000, 0xFFFF8000, &x, &y);
    EXPECT_EQ(x, 0x00030000u);
    EXPECT_EQ(y, 0xFFFF8000u);

    // A quarter turn with a translation: x' = -y + 10, y' = x.
    g_currentMatrix = {F(0), F(1), F(-1), F(0), F(10), F(0)};
    g_doublePrecision = 0;
    // x' = -4 + 10 = 6 and y' = 3, which fixes the order of the matrix fields: m2 carries y into
    // x', m1 carries x into y', and m4 is the X translation.
    TransformCoordPoint(3, 4, &x, &y);
    EXPECT_EQ(x, 6u);
    EXPECT_EQ(y, 3u);
}

TEST_F(FixedPoint, SixteenSixteenResultsTruncateTowardZero)
{
    g_doublePrecision = 1;
    // Cutting the low bits off the negative form would give 0xFFFEFFFF; truncating toward zero
    // gives -1.0.
    EXPECT_EQ(Fixed32ToCoord(F(-2, 0xFFFFFFFF)), 0xFFFF0000u);  // -1.00000000023 -> -1.0
    EXPECT_EQ(Fixed32ToCoord(F(1, 0x0000FFFF)), 0x00010000u);
    EXPECT_EQ(Fixed16ToFixed32(0xFFFF8000), F(-1, 0x80000000));
    EXPECT_EQ(CoordToFixed32(0x00020000), F(2));
    g_doublePrecision = 0;
    // The same bits are 2.0 in double precision and 131072 in single.
    EXPECT_EQ(CoordToFixed32(0x00020000), F(0x20000));
}

TEST_F(FixedPoint, OnlyTheExactIdentityIsTheIdentity)
{
    EXPECT_TRUE(IsIdentityMatrix());
    // 1.5 has the right whole part, so the fraction must be compared as well.
    g_currentMatrix.m3 = F(1, 0x80000000);
    EXPECT_FALSE(IsIdentityMatrix());
    SetIdentityMatrix(&g_currentMatrix);
    g_currentMatrix.m5 = F(0, 1);
    EXPECT_FALSE(IsIdentityMatrix());
}
}
