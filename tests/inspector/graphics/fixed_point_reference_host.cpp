// Native only: the reference needs 128-bit integers, which i686 gcc lacks.
#include "gfx_fixture.h"

#include <random>

namespace {
using FixedPointReference = GfxTest;

__int128 Value(const Fixed32& v)
{
    // The whole part is signed and the fraction always adds to it, so {-1, 0x80000000} is -0.5.
    // Multiplying avoids shifting a negative number.
    return static_cast<__int128>(static_cast<int32_t>(v.whole)) * (static_cast<__int128>(1) << 32) + v.fraction;
}

// Exact products truncated to 32 fraction bits, toward zero like the decoder.
__int128 ReferenceProduct(const Fixed32& a, const Fixed32& b)
{
    __int128 product = Value(a) * Value(b);
    bool negative = product < 0;
    // The product has 64 fraction bits. Shifting the magnitude truncates toward zero, where
    // shifting a negative value would round down.
    __int128 magnitude = (negative ? -product : product) >> 32;
    return negative ? -magnitude : magnitude;
}

TEST_F(FixedPointReference, ProductsAndSumsMatchExactArithmeticInsideTheRange)
{
    std::mt19937 random(1234);
    // Operands stay below 181 in size, so products stay below 32761, clear of saturation.
    std::uniform_int_distribution<int32_t> whole(-180, 180);
    std::uniform_int_distribution<uint32_t> fraction;
    for (int i = 0; i < 500; ++i) {
        Fixed32 a = {whole(random), fraction(random)};
        Fixed32 b = {whole(random), fraction(random)};
        Fixed32 product, sum;
        Fixed32Mul(&a, &b, &product);
        Fixed32Add(&a, &b, &sum);
        EXPECT_EQ(Value(product), ReferenceProduct(a, b)) << i;
        EXPECT_EQ(Value(sum), Value(a) + Value(b)) << i;
    }
}
}
