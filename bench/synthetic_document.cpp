/*
 * Makes repeatable benchmark input from a small pseudo-random generator. AppendRandomCode draws
 * from its global state, so the bytes depend on the order of calls; SyntheticDocument then puts
 * the finished area behind PACKETS font packets.
 */
#include "synthetic_document.h"

#include "tests/inspector/fixtures/area_bytes.h"

namespace {
constexpr unsigned PACKETS = 40;

unsigned g_seed = 12345;
// The shift drops the generator's low bits, which repeat with short periods. below must not be 0.
unsigned Random(unsigned below)
{
    g_seed = g_seed * 1103515245u + 12345u;
    return (g_seed >> 8) % below;
}
}

size_t AppendRandomCode(ByteWriter& area)
{
    unsigned roll = Random(100);
    if (roll < 70) {
        // Words have 2 to 10 letters.
        for (unsigned letters = 2 + Random(9); letters > 0; --letters)
            area.u8('a' + Random(26));
        area.u8(0x20);
        return 2;
    }
    if (roll < 80)
        return AppendSoftLineEnd(area);
    if (roll < 88) {
        // Ids run from 1 to PACKETS, matching the packets SyntheticDocument adds.
        BYTE id = static_cast<BYTE>(1 + Random(PACKETS));
        area.raw(Function(0xD4, 0x1A, {0x80, 0x01, id, 0x00, 0x04, 0x00, 1, 2, 3, 4}));
        return 1;
    }
    if (roll < 93) {
        area.raw(Function(0xD4, static_cast<BYTE>(Random(0x47)), {0x00, 0x02, 0x00, 0x10, 0x00, 0x00, 0x00}));
        return 1;
    }
    if (roll < 96) {
        area.raw(Function(0xD0, 0x04, {0x00, 0x07, 0x00, 0x01, 0x00, 0x55, 0x80, 1, 2, 3, 4, 0x8D}));
        return 1;
    }
    if (roll < 98) {
        area.raw({0xF2, 0x01, 0xF2});
        return 0;
    }
    area.raw({0xF1, 0x00, 0x07, 0x00, 0xF1}).text("gone ").raw({0xF1, 0x01, 0x07, 0x00, 0xF1});
    return 4;
}

size_t AppendSoftLineEnd(ByteWriter& area)
{
    area.u8(0xCF);
    return 1;
}

DocumentBuilder SyntheticDocument(const Bytes& area)
{
    DocumentBuilder builder;
    for (unsigned id = 1; id <= PACKETS; ++id)
        builder.addPacket(Packet(0x25));
    builder.documentArea = area;
    return builder;
}
