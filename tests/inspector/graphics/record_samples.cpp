#include "record_samples.h"

#include "text_stream_runs.h"

using namespace record_runs;
using namespace text_stream_runs;

GfxRecordStream CapsuledImage(BYTE format, const Bytes& object)
{
    ByteWriter capsule;
    capsule.u16(0).u16(1).u16(1).u16(9).u16(9).u16(1).u8(format).u8(0).u8(0x80).u8(8).u16(300).u16(300);
    GfxRecordStream stream;
    stream.rec(BUTTON, RECORD_OBJECT_CAPSULE, 0, capsule.bytes).rec(BUTTON, RECORD_OBJECT_IMAGE, 0, Concat({Words({0}), object}));
    return stream;
}

Bytes EveryTextCode()
{
    const Bytes colour = {1, 2, 3, 4};
    const Bytes wideColour = Words({0x1234, 0x56, 0, 0xFFFF});
    const Bytes gradient = ByteWriter().u32(90).u16(1).u16(2).u8(0x80).bytes;
    ByteWriter w;
    w.text("Hi").u8(0xCC).u8(0x80).text("yo").u8(0xBC).u8(0x83).u8(0x88).u8(0xD1);
    w.u8(0x81).text("a").u8(0xB9).text("b").u8(0xCF).u8(0x84).u8(0x89);
    w.raw(Function(0xD3, 0x05, {0, 0, 0, 1})).raw(Function(0xD3, 0x05, {0, 0, 0, 9}));
    w.raw(Function(0xD3, 0x0E, Bytes(33, 1))).raw(Function(0xD3, 0x0E, Bytes(36, 1))).raw(Function(0xD3, 0x02, {1}));
    w.raw(Function(0xD4, 0x02, {0, 0, 0, 1})).raw(Function(0xD4, 0x03, {0, 0, 0, 2}));
    w.raw(Function(0xD4, 0x04, {0, 0, 0, 1, 2, 0})).raw(Function(0xD4, 0x05, {0, 0, 0, 0, 0xFF, 0xFF}));
    w.raw(Function(0xD4, 0x1A, ByteWriter().fill(36, 2).u16(8).wide("A").wide("").wide("").wide("").bytes));
    w.raw(Function(0xD4, 0x1A, ByteWriter().fill(36, 2).u16(0).bytes));
    w.raw(Function(0xD4, 0x1B, Bytes(18, 3))).raw(Function(0xD4, 0x29, {1, 2})).raw(Function(0xD4, 0x32, Bytes(7, 0)));
    w.raw(Function(0xD4, 0x33, Bytes(3, 0))).raw(Function(0xD4, 0x40, {9}));
    w.raw(Function(0xE0, 0x13, Bytes(12, 4))).raw(Function(0xE0, 0xD0, Bytes(12, 4)));
    // The platform functions, each with the body its decoder reads.
    w.raw(Platform(0x0C, colour)).raw(Platform(0x0D, wideColour)).raw(Platform(0x0E, colour));
    w.raw(Platform(0x0F, wideColour)).raw(Platform(0x10, Words({7}))).raw(Platform(0x11, Words({8})));
    w.raw(Platform(0x12, Words({300, 200}))).raw(Platform(0x13, ByteWriter().u32(0x18000).u32(0x20000).bytes));
    w.raw(Platform(0x14, Concat({gradient, Words({10, 20, 300, 400})})));
    w.raw(Platform(0x14, ByteWriter().u32(90).u16(1).u16(2).u8(0x01).bytes));
    w.raw(Platform(0x15, Concat({gradient, ByteWriter().u32(0x10000).u32(0x20000).u32(0x30000).u32(0x40000).bytes})));
    w.raw(Platform(0x16, Concat({{0}, colour}))).raw(Platform(0x16, Concat({{1}, Words({2}), colour, colour, Words({300})})));
    w.raw(Platform(0x17, Concat({{0}, wideColour})));
    w.raw(Platform(0x17, Concat({{2}, Words({2}), wideColour, wideColour, Words({777})})));
    w.raw(Platform(0x18, colour)).raw(Platform(0x19, wideColour)).raw(Platform(0x1A, Words({9})));
    w.raw(Platform(0x1B, {0x03})).raw(Platform(0x30, {1}));
    w.raw({0xF0, 65, 1, 0xF0, 0xF2, 12, 0xF2, 0xF3, 40, 0xF3});
    return w.bytes;
}

GfxFileBuilder EveryImageColourTextRecord()
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, RECORD_START, 0, StartBody(0, {0, 0, 100, 100}, {0, 0, 100, 100}))
        .rec(BUTTON, RECORD_FORM_SETTINGS, 0, ByteWriter().fill(14, 1).u16(2).u16('A').u16('B').u8(1).bytes)
        .rec(BUTTON, RECORD_RULER_SETTINGS, 1, ByteWriter().fill(6, 1).u16(2).u16(5).u16(6).fill(6).u16(1).u16(9).bytes)
        .rec(BUTTON, RECORD_GRID_SETTINGS, 0, Bytes(14, 3))
        .rec(BUTTON, RECORD_LAYER, 0, ByteWriter().u8(1).u8(2).u16(5).u16(1).u16('L').bytes)
        .rec(BUTTON, RECORD_OBJECT_LINK, 0, {1, 0})
        .rec(BUTTON, RECORD_COMMENT, 0, ByteWriter().u32(2).text("tgcomment").bytes)
        .rec(BUTTON, RECORD_COLOR_TRANSFER, 0, ByteWriter().u16(3).u8(1).u8(4).u32(5).u8(9).u8(2).u16(0).u8(3).u8(4).u32(1).bytes)
        .rec(BUTTON, RECORD_COLOR_PALETTE, 0, ByteWriter().u16(4).u16(2).fill(8, 7).bytes)
        .rec(BUTTON, RECORD_DP_COLOR_PALETTE, 0, ByteWriter().u16(4).u16(2).fill(16, 7).bytes)
        .rec(BUTTON, RECORD_TEXT_DATA, 0, EveryTextCode())
        .rec(BUTTON, RECORD_CHART_DATA, 0, {2, 1, 2, 3})
        .rec(BUTTON, RECORD_COMPOUND_POLYGON, 2, ByteWriter().u16(0x00B3).u32(1).u16(5).fill(20, 1).u16(0).u32(3).u16(0).u32(4).u32(1).u32(2).bytes)
        .rec(BUTTON, RECORD_TEXT_LINE, 0, ByteWriter().u16(0x0002).u16(0).u32(1).u16(0).u32(2).u16(0).u16(5).u16(6).u8(1).u8(2).u32(3).bytes)
        .rec(BUTTON, RECORD_TEXT_BLOCK, 0, ByteWriter().u16(0x0008).u32(0x10000).u32(0x20000).u16(1).u16(2).u16(3).u16(4).bytes)
        .rec(BUTTON, RECORD_TEXT_PATH, 0, ByteWriter().u16(0).u16(0x8018).u16(655).bytes)
        .rec(BUTTON, RECORD_FONT_SETTINGS, 0, ByteWriter().u16(1).u16(2).fill(22).u16(1).wide("T").wide("A").wide("E").wide("G").bytes)
        .rec(BUTTON, RECORD_LINE_CAP_DEFINITION, 0, {1, 2})
        .rec(BUTTON, RECORD_PEN_FORE_COLOR, 0, {1, 2, 3, 4})
        .rec(BUTTON, RECORD_DP_PEN_FORE_COLOR, 0, Bytes(8, 1))
        .rec(BUTTON, RECORD_PEN_BACK_COLOR, 0, {1, 2, 3, 4})
        .rec(BUTTON, RECORD_DP_PEN_BACK_COLOR, 0, Bytes(8, 1))
        .rec(BUTTON, RECORD_BRUSH_GRADIENT, 0, ByteWriter().u32(1).u16(2).u16(3).u8(0xC0).u16(1).u16(2).u16(3).u16(4).bytes)
        .rec(BUTTON, RECORD_DP_BRUSH_GRADIENT, 0, ByteWriter().u32(1).u16(2).u16(3).u8(0x80).fill(16, 2).bytes)
        .rec(BUTTON, RECORD_BRUSH_FORE_COLOR, 0, ByteWriter().u8(2).u16(2).fill(8, 5).u16(9).bytes)
        .rec(BUTTON, RECORD_DP_BRUSH_FORE_COLOR, 0, ByteWriter().u8(0).fill(8, 5).bytes)
        .rec(BUTTON, RECORD_BRUSH_BACK_COLOR, 0, {1, 2, 3, 4})
        .rec(BUTTON, RECORD_DP_BRUSH_BACK_COLOR, 0, Bytes(8, 1))
        .rec(BUTTON, RECORD_POSTER_SETTINGS, 0, ByteWriter().u8(1).fill(12, 1).u8(2).u8(3).bytes)
        .rec(BUTTON, RECORD_IMAGE_STATE, 0, {1, 3, 0, 0, 1})
        .rec(BUTTON, 0x3A, 0, {})
        .rec(BUTTON, RECORD_END, 0, {});
    return file;
}

Bytes EveryShapePenObjectRecord()
{
    GfxFileBuilder file;
    const Bytes plain = Words({0x2000});
    const Bytes moved = ByteWriter().u16(0x0002).u16(0x8000).u32(3).u16(0).u32(4).bytes;
    auto shape = [&](const Bytes& header, std::initializer_list<uint16_t> words) { return Concat({header, Words(words)}); };
    file.records.rec(BUTTON, RECORD_PEN_STYLE_DEFINITION, 0, Words({1, 2, 10, 5, 20, 6}))
        .rec(BUTTON, RECORD_PATTERN_DEFINITION, 0, Concat({Words({1, 2, 300, 600}), Bytes(8, 0x55)}))
        .rec(BUTTON, RECORD_CLIP_REGION, 0, shape(plain, {1, 2, 30, 40}))
        .rec(BUTTON, RECORD_CLIP_PATH, 0, shape(moved, {1, 2, 3}))
        .rec(BUTTON, RECORD_POLYLINE, 1, shape(moved, {3, 1, 2, 3, 4, 5, 6}))
        .rec(BUTTON, RECORD_POLYSPLINE, 0, shape(plain, {2, 1, 2, 3, 4}))
        .rec(BUTTON, RECORD_POLYCURVE, 0, shape(moved, {1, 1, 2, 3, 4, 5, 6}))
        .rec(BUTTON, RECORD_RECTANGLE, 0, shape(moved, {10, 20, 110, 70, 4, 3}))
        .rec(BUTTON, RECORD_ARC, 0, shape(plain, {50, 60, 7, 8, 1, 2, 3, 4, 1}))
        .rec(BUTTON, RECORD_BITMAP, 0, shape(moved, {10, 20, 110, 70, 300, 600}))
        .rec(BUTTON, RECORD_BITMAP_DATA, 0, Concat({Words({16, 2}), {3, 1}, Bytes(20, 0xAB)}))
        .rec(BUTTON, RECORD_CHART, 0, Concat({shape(plain, {10, 20, 110, 70}), {0, 0, 0}}))
        .rec(BUTTON, RECORD_CHART_STYLE, 0,
             Concat({shape(plain, {10, 20, 110, 70}), {1}, {0, 1, 0, 2, 48}, Bytes(48, 0x3F), {24, 0xFF, 40, 0},
                     Bytes(32, 1), {6, 0}, Bytes(6, 2), {12, 6, 3, 0, 1, 0, 9, 9}, {27, 3, 1, 0, 2}, {9, 52},
                     Bytes(52, 7), {14, 40}, Bytes(40, 1), {20, 44}, Bytes(44, 2), {23, 2, 2, 0}}))
        .rec(BUTTON, RECORD_GROUP, 2, shape(moved, {10, 20, 110, 70}))
        .rec(BUTTON, RECORD_PEN_STYLE, 0, {7, 0})
        .rec(BUTTON, RECORD_PEN_PATTERN, 0, {8, 0})
        .rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 0, 2, 0})
        .rec(BUTTON, RECORD_DP_PEN_SIZE, 0, ByteWriter().u32(0x18000).u32(0x20000).bytes)
        .rec(BUTTON, RECORD_LINE_CAP, 0, {10, 3})
        .rec(BUTTON, RECORD_LINE_JOIN, 0, {4})
        .rec(BUTTON, RECORD_BRUSH_PATTERN, 0, {1, 0})
        .rec(BUTTON, RECORD_HORIZONTAL_LINE, 0, Words({5, 1, 9}))
        .rec(BUTTON, RECORD_VERTICAL_LINE, 0, Words({5, 1, 9}))
        .rec(BUTTON, RECORD_TEXTURE_DEFINITION, 0, {5, 0, 1, 2, 3, 1, 'a', 'b', 'c', 0})
        .rec(BUTTON, RECORD_BRUSH_TEXTURE, 0, {9, 0, 1, 2, 0, 3, 0})
        .rec(BUTTON, RECORD_TEXTURE_ALIGNMENT, 0, {1, 2, 0, 3, 0, 4, 0, 5, 0})
        .rec(BUTTON, RECORD_PEN_TEXTURE, 0, {1, 0});
    GfxRecordStream nested;
    nested.rec(BUTTON, RECORD_POLYLINE, 0, shape(plain, {1, 5, 6})).rec(BUTTON, RECORD_END, 0, {});
    GfxRecordStream images = CapsuledImage(2, CapsuledImage(2, nested.bytes()).bytes());
    file.records.raw(images.bytes());
    file.records.rec(BUTTON, RECORD_OBJECT_IMAGE, 0, Concat({Words({16}), Bytes(16, 1), {1, 2, 3}}));
    file.records.rec(BUTTON, RECORD_END, 0, {});
    return file.build();
}
