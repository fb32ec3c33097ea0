#include "sample_files.h"

#include "inspector/docformat/packet_index.h"

#include <string>

namespace {
constexpr BYTE START = 0x01;
constexpr BYTE END = 0x02;
constexpr BYTE PEN_SIZE = 0x2B;
constexpr BYTE PEN_TEXTURE = 0x3F;

Bytes Text(const char* text)
{
    return Bytes(text, text + std::char_traits<char>::length(text));
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Resolution, precision, the image and page rectangles, and a final word.
Bytes StartBody()
{
    ByteWriter body;
    body.u16(1200).u16(1200).u8(0);
    for (int rect = 0; rect < 2; ++rect)
        body.u16(0).u16(0).u16(8500).u16(11000);
    return body.u16(12).bytes;
}

GfxFileBuilder PenSizes(const Bytes& second, const Bytes& fourth)
{
    GfxFileBuilder file;
    file.records.rec(2, START, 0, StartBody())
        .rec(3, PEN_TEXTURE, 1, {1, 2})
        .rec(3, PEN_SIZE, 0, second)
        .rec(3, PEN_SIZE, 0, {1, 0, 2, 0})
        .rec(3, PEN_SIZE, 0, fourth)
        .rec(3, PEN_SIZE, 0, {1, 0, 2, 0})
        .rec(2, END, 0, {});
    return file;
}
}

Bytes ReferringFunction(std::initializer_list<unsigned> ids)
{
    ByteWriter fields;
    fields.u8(0x80).u8(static_cast<unsigned>(ids.size()));
    for (unsigned id : ids)
        fields.u16(id);
    fields.u16(0);
    unsigned size = 4 + static_cast<unsigned>(fields.size()) + 3;
    ByteWriter function;
    function.u8(0xD4).u8(0x1A).u16(size).raw(fields.bytes).u16(size).u8(0xD4);
    return function.bytes;
}

Bytes SoundDocument()
{
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x01, 2));
    builder.addPacket(CountedPacket(0x55, 1));
    builder.documentArea = Join({Text("Text "), ReferringFunction({1, 2}), Text(" more "), ReferringFunction({1})});
    return builder.build();
}

Bytes MiscountedDocument()
{
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x01, 1));
    builder.addPacket(CountedPacket(0x55, 3));
    builder.documentArea = Join({Text("Text "), ReferringFunction({1}), Text(" end")});
    return builder.build();
}

Bytes LinkedDocument()
{
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x07, 1, 0, PKT_HAS_CHILD | PKT_MIN_USE, {0x02, 0x00, 0x02, 0x00, 0x03, 0x00}));
    builder.addPacket(CountedPacket(0x16, 1));
    builder.addPacket(CountedPacket(0x16, 3));
    builder.addPacket(CountedPacket(0x55, 1));
    builder.documentArea = Join({Text("Text "), ReferringFunction({4}), Text(" end")});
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
