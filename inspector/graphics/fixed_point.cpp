/*
 * Does 32.32 arithmetic in integers and carries file coordinates through g_currentMatrix.
 * TransformCoordPoint is the whole path: a coordinate is widened to Fixed32, multiplied and offset
 * by the matrix, and narrowed back to the file's precision, which g_doublePrecision selects at
 * both ends. The matrix and that flag must therefore already belong to the current record. Add and
 * multiply clamp to the largest magnitude on overflow.
 */
#include "fixed_point.h"

#include "gfx_state.h"

#include <cstdint>

// Starts as the identity, so points read before a record sets a matrix come out unchanged.
Matrix3x2 g_currentMatrix = {{1, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}};

namespace {
// Everything is computed on unsigned bits: signed overflow would be undefined,
// and the overflow tests must survive the optimiser.
constexpr Fixed32 FIXED_MAX = {0x7FFFFFFF, 0xFFFFFFFF};
// The exact negative of FIXED_MAX, one step above the lowest bit pattern, so negating one limit
// gives the other.
constexpr Fixed32 FIXED_MIN_SATURATED = {static_cast<LONG>(INT32_MIN), 0x00000001};

uint64_t Bits(const Fixed32& v)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(v.whole)) << 32) | static_cast<uint32_t>(v.fraction);
}

Fixed32 FromBits(uint64_t bits)
{
    return {static_cast<LONG>(static_cast<int32_t>(static_cast<uint32_t>(bits >> 32))),
            static_cast<DWORD>(bits & 0xFFFFFFFFu)};
}

bool Negative(const Fixed32& v)
{
    return (static_cast<uint32_t>(v.whole) & 0x80000000u) != 0;
}

bool Equal(const Fixed32& a, const Fixed32& b)
{
    return a.whole == b.whole && a.fraction == b.fraction;
}

// The 128-bit product of two magnitudes as {high, low} 64-bit halves.
void Multiply128(uint64_t a, uint64_t b, uint64_t* high, uint64_t* low)
{
    uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
    uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
    uint64_t lowLow = aLow * bLow;
    uint64_t lowHigh = aLow * bHigh;
    uint64_t highLow = aHigh * bLow;
    uint64_t highHigh = aHigh * bHigh;
    // The carry column: a sum of three values below 2^32, which cannot overflow 64 bits. Its upper
    // half is the carry into *high.
    uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFFu) + (highLow & 0xFFFFFFFFu);
    *low = (middle << 32) | (lowLow & 0xFFFFFFFFu);
    *high = highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32);
}

// Works on the 16-bit halves of the whole parts: 0x20000 times 0x20000 has 2 * 2 = 4 in the top
// term and overflows. A cross term of 0x7FFF or more counts as overflow as well.
bool ProductOverflows(uint64_t a, uint64_t b, uint64_t integerPart)
{
    uint32_t aHigh = static_cast<uint32_t>(a >> 48), aLow = static_cast<uint32_t>(a >> 32) & 0xFFFF;
    uint32_t bHigh = static_cast<uint32_t>(b >> 48), bLow = static_cast<uint32_t>(b >> 32) & 0xFFFF;
    return aHigh * bHigh != 0 || aHigh * bLow >= 0x7FFF || aLow * bHigh >= 0x7FFF || integerPart > 0x7FFFFFFF;
}
}

void SetIdentityMatrix(Matrix3x2* m)
{
    *m = {{1, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}};
}

void Fixed32Add(const Fixed32* a, const Fixed32* b, Fixed32* out)
{
    bool aNegative = Negative(*a);
    bool bNegative = Negative(*b);
    // The result is built in a local because out may be one of the operands, as in
    // MatrixTransformPoint.
    Fixed32 sum = FromBits(Bits(*a) + Bits(*b));
    // Only operands of the same sign can overflow, and the sum then shows the other sign:
    // 0x7FFFFFFF + 1 turns negative and becomes FIXED_MAX.
    if (aNegative == bNegative && Negative(sum) != aNegative)
        sum = aNegative ? FIXED_MIN_SATURATED : FIXED_MAX;
    *out = sum;
}

void Fixed32Mul(const Fixed32* a, const Fixed32* b, Fixed32* out)
{
    bool negative = Negative(*a) != Negative(*b);
    Fixed32 aMagnitude = *a;
    Fixed32 bMagnitude = *b;
    Fixed32Abs(&aMagnitude);
    Fixed32Abs(&bMagnitude);
    uint64_t aBits = Bits(aMagnitude);
    uint64_t bBits = Bits(bMagnitude);
    uint64_t high, low;
    Multiply128(aBits, bBits, &high, &low);
    // The product has 64 fraction bits; the middle 64 of its 128 bits are the 32.32 result. For
    // 1.5 times -2 the magnitudes give high = 3 and low = 0, so 3.0, negated to -3.0. Dropped bits
    // truncate toward zero because the sign is applied last.
    Fixed32 product = ProductOverflows(aBits, bBits, high) ? FIXED_MAX : FromBits((high << 32) | (low >> 32));
    if (negative)
        Fixed32Negate(&product);
    *out = product;
}

void Fixed32Negate(Fixed32* v)
{
    *v = FromBits(~Bits(*v) + 1);
}

// The lowest value, 0x80000000 with fraction 0, has no positive counterpart and stays as it is.
void Fixed32Abs(Fixed32* v)
{
    if (Negative(*v))
        Fixed32Negate(v);
}

void MatrixApplyLinear(const Matrix3x2* m, Fixed32* x, Fixed32* y)
{
    // All four products are taken before x or y is written, since both are input and output.
    Fixed32 xm0, ym2, xm1, ym3;
    Fixed32Mul(x, &m->m0, &xm0);
    Fixed32Mul(y, &m->m2, &ym2);
    Fixed32Mul(x, &m->m1, &xm1);
    Fixed32Mul(y, &m->m3, &ym3);
    Fixed32Add(&xm0, &ym2, x);
    Fixed32Add(&xm1, &ym3, y);
}

void MatrixTransformPoint(const Matrix3x2* m, Fixed32* x, Fixed32* y)
{
    MatrixApplyLinear(m, x, y);
    Fixed32Add(x, &m->m4, x);
    Fixed32Add(y, &m->m5, y);
}

Fixed32 Fixed16ToFixed32(DWORD v)
{
    // The fraction always adds upward: 0xFFFF8000, which is -0.5, becomes whole -1 with fraction
    // 0x80000000.
    return {static_cast<LONG>(static_cast<int16_t>(static_cast<uint16_t>(v >> 16))),
            static_cast<DWORD>((v & 0xFFFFu) << 16)};
}

Fixed32 CoordToFixed32(DWORD c)
{
    if (g_doublePrecision)
        return Fixed16ToFixed32(c);
    return {static_cast<LONG>(static_cast<int32_t>(c)), 0};
}

DWORD Fixed32ToCoord(Fixed32 v)
{
    // Dropping the fraction rounds down here: -0.5 is held as whole -1 and comes back as -1.
    if (!g_doublePrecision)
        return static_cast<DWORD>(v.whole);
    // The magnitude is cut and the sign put back, so that negative values do not round down: -0.5
    // becomes 0x00008000 and then 0xFFFF8000.
    bool negative = Negative(v);
    Fixed32Abs(&v);
    uint32_t magnitude = (static_cast<uint32_t>(v.whole) << 16) | (static_cast<uint32_t>(v.fraction) >> 16);
    return negative ? 0u - magnitude : magnitude;
}

void TransformCoordPoint(DWORD x, DWORD y, DWORD* outX, DWORD* outY)
{
    Fixed32 fx = CoordToFixed32(x);
    Fixed32 fy = CoordToFixed32(y);
    MatrixTransformPoint(&g_currentMatrix, &fx, &fy);
    *outX = Fixed32ToCoord(fx);
    *outY = Fixed32ToCoord(fy);
}

BOOL IsIdentityMatrix()
{
    const Fixed32 one = {1, 0};
    const Fixed32 zero = {0, 0};
    const Matrix3x2& m = g_currentMatrix;
    // An exact comparison; an entry that differs in its last fraction bit already counts as a
    // transform.
    return Equal(m.m0, one) && Equal(m.m3, one) && Equal(m.m1, zero) && Equal(m.m2, zero) && Equal(m.m4, zero) &&
           Equal(m.m5, zero);
}
