/*
 * Builds small documents and graphics files, some with known wrong counts or lengths. Each
 * document adds its packets first, and the numbers its referring functions use follow that order,
 * starting at 1. The two graphics files share one sequence of records and differ only in the two
 * bodies passed to PenSizes.
 */
#include "sample_files.h"

#include "inspector/docformat/packet_index.h"
#include "inspector/graphics/record_codes.h"
#include "tests/inspector/fixtures/area_bytes.h"

namespace {

// Resolution, precision, the image and page rectangles, and a final word.
Bytes StartBody()
{
    ByteWriter body;
    body.u16(1200).u16(1200).u8(0);
    for (int rect = 0; rect < 2; ++rect)
        body.u16(0).u16(0).u16(8500).u16(11000);
    return body.u16(12).bytes;
}

// Records count from 0: Start is 0, the texture 1, the Pen Sizes 2 to 5 and End 6. So second
// becomes record 2 and fourth record 4, each followed by one with the plain four-byte body.
GfxFileBuilder PenSizes(const Bytes& second, const Bytes& fourth)
{
    GfxFileBuilder file;
    file.records.rec(2, RECORD_START, 0, StartBody())
        .rec(3, RECORD_PEN_TEXTURE, 1, {1, 2})
        .rec(3, RECORD_PEN_SIZE, 0, second)
        .rec(3, RECORD_PEN_SIZE, 0, {1, 0, 2, 0})
        .rec(3, RECORD_PEN_SIZE, 0, fourth)
        .rec(3, RECORD_PEN_SIZE, 0, {1, 0, 2, 0})
        .rec(2, RECORD_END, 0, {});
    return file;
}
}

Bytes SoundDocument()
{
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x01, 2));
    builder.addPacket(CountedPacket(0x55, 1));
    // Packet 1 is named by both functions and packet 2 by the first alone, which matches the
    // stored counts 2 and 1.
    builder.documentArea = Area("Text ") + ReferringFunction({1, 2}) + Area(" more ") + ReferringFunction({1});
    return builder.build();
}

Bytes MiscountedDocument()
{
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x01, 1));
    builder.addPacket(CountedPacket(0x55, 3));
    builder.documentArea = Area("Text ") + ReferringFunction({1}) + Area(" end");
    return builder.build();
}

Bytes LinkedDocument()
{
    DocumentBuilder builder;
    // Children are given by packet number, so the two 0x16 packets must be added right after this
    // one to be 2 and 3.
    builder.addPacket(CountedPacket(0x07, 1, 0, PKT_HAS_CHILD | PKT_MIN_USE, {0x02, 0x00, 0x02, 0x00, 0x03, 0x00}));
    builder.addPacket(CountedPacket(0x16, 1));
    builder.addPacket(CountedPacket(0x16, 3));
    builder.addPacket(CountedPacket(0x55, 1));
    builder.documentArea = Area("Text ") + ReferringFunction({4}) + Area(" end");
    return builder.build();
}

GfxFileBuilder DamagedGraphics()
{
    return PenSizes({1, 0, 2, 0, 3, 0}, {1, 0, 2, 0, 3, 0});
}

GfxFileBuilder SoundGraphics()
{
    return PenSizes({1, 0, 2, 0}, {1, 0, 2, 0});
}
