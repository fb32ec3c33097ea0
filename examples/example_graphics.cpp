#include "example_graphics.h"

#include <cstdio>

namespace {
enum RecordType : BYTE
{
    START = 0x01,
    END = 0x02,
    FORM_SETTINGS = 0x03,
    RULER_SETTINGS = 0x04,
    GRID_SETTINGS = 0x05,
    LAYER = 0x06,
    COMMENT = 0x0A,
    COLOR_PALETTE = 0x0C,
    TEXT_DATA = 0x0F,
    CHART_DATA = 0x11,
    COMPOUND_POLYGON = 0x1A,
    TEXT_LINE = 0x1C,
    TEXT_BLOCK = 0x1D,
    TEXT_PATH = 0x1E,
    FONT_SETTINGS = 0x22,
    PEN_FORE_COLOR = 0x25,
    BRUSH_GRADIENT = 0x2F,
    BRUSH_FORE_COLOR = 0x31,
    BRUSH_BACK_COLOR = 0x33,
    POSTER_SETTINGS = 0x38,
    IMAGE_STATE = 0x39,
};

constexpr BYTE PAGE_CLASS = 3;
constexpr BYTE CLIENT_CLASS = 4;
constexpr WORD ENTITY_FILLED = 0x2000;
constexpr WORD HAS_TRANSLATION = 0x0002;

// A letter page in 1200ths of an inch.
constexpr unsigned PAGE_WIDTH = 10200;
constexpr unsigned PAGE_HEIGHT = 13200;

// A name counted in 16-bit characters, without a terminator.
Bytes CountedName(const std::string& name)
{
    ByteWriter w;
    w.u16(static_cast<unsigned>(name.size()));
    for (char c : name)
        w.u16(static_cast<unsigned char>(c));
    return w.bytes;
}

Bytes Start()
{
    ByteWriter w;
    w.u16(1200).u16(1200).u8(0);
    for (int rect = 0; rect < 2; ++rect)
        w.u16(0).u16(0).u16(PAGE_WIDTH).u16(PAGE_HEIGHT);
    return w.u16(12).bytes;
}

Bytes FormSettings()
{
    ByteWriter w;
    w.u16(PAGE_WIDTH).u16(PAGE_HEIGHT).u16(1);
    w.u16(1200).u16(1200).u16(1200).u16(1200);
    return w.raw(CountedName("Letter")).u8(0).bytes;
}

Bytes RulerSettings()
{
    ByteWriter w;
    w.u16(0).u16(300).u16(120).u16(2).u16(1200).u16(9000);
    return w.u16(0).u16(300).u16(120).u16(1).u16(6600).bytes;
}

// Translated by half an inch to the right and an inch up.
Bytes TranslationHeader(WORD drawingFlags)
{
    return ByteWriter().u16(drawingFlags | HAS_TRANSLATION).u16(0).u32(600).u16(0).u32(1200).bytes;
}

Bytes TextLine()
{
    return ByteWriter().raw(TranslationHeader(0)).u16(0).u16(1200).u16(12000).u8(0).u8(3).u32(0).bytes;
}

Bytes TextBlock()
{
    return ByteWriter().u16(0).u16(1200).u16(1200).u16(9000).u16(10800).bytes;
}

Bytes TextPath()
{
    return ByteWriter().u16(0).u16(0x8008).u16(32768).bytes;
}

// Word-processor text codes: a heading in bold, two lines, a tab and a colour.
Bytes Text()
{
    ByteWriter w;
    w.u8(0xF2).u8(12).u8(0xF2).text("Quarterly").u8(0x80).text("report").u8(0xF3).u8(12).u8(0xF3).u8(0xCC);
    w.u8(0xE0).u8(0x11).u16(19).u8(0).u16(0).u16(2400).u16(0).u16(0).u8(0).u16(0).u16(19).u8(0xE0);
    w.text("Sales").u8(0x80).text("rose").u8(0x80).text("again.").u8(0xBC);
    w.u8(0xE1).u8(0x0C).u16(14).u8(0).u16(4).u8(0x20).u8(0x40).u8(0x80).u8(0).u16(14).u8(0xE1);
    w.text("Costs").u8(0x80).text("fell.").u8(0xCC);
    return w.bytes;
}

Bytes FontSettings()
{
    ByteWriter w;
    w.u16(12).u16(12).fill(22).u16(1);
    return w.wide("Arial 12pt").wide("Regular").wide("").wide("Swiss").bytes;
}

Bytes Palette()
{
    ByteWriter w;
    w.u16(0).u16(3);
    return w.raw({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0x20, 0x40, 0x80, 0}).bytes;
}

Bytes BrushForeColor()
{
    ByteWriter w;
    w.u8(1).u16(2).raw({0xFF, 0xFF, 0xFF, 0, 0x20, 0x40, 0x80, 0});
    return w.u16(32768).bytes;
}

Bytes BrushGradient()
{
    return ByteWriter().u32(0x005A0000).u16(50).u16(50).u8(0x40).bytes;
}

Bytes PosterSettings()
{
    ByteWriter w;
    w.u8(0).u16(600).u16(600).u16(600).u16(600).u16(PAGE_HEIGHT).u16(PAGE_WIDTH);
    return w.u8(1).u8(1).bytes;
}

Bytes Comment()
{
    return ByteWriter().u32(6).text("author").text("Drawn for the inspector's example set.").bytes;
}
}

Bytes ExampleGraphics()
{
    GfxFileBuilder file;
    GfxRecordStream& r = file.records;
    r.rec(PAGE_CLASS, START, 0, Start());
    r.rec(PAGE_CLASS, FORM_SETTINGS, 0, FormSettings());
    r.rec(PAGE_CLASS, RULER_SETTINGS, 0, RulerSettings());
    r.rec(PAGE_CLASS, GRID_SETTINGS, 0, ByteWriter().u16(0).u16(300).u16(4).u16(0).u16(300).u16(4).u16(3).bytes);
    r.rec(PAGE_CLASS, LAYER, 0, ByteWriter().u8(1).u8(0).u16(1).raw(CountedName("Main")).bytes);
    r.rec(PAGE_CLASS, FONT_SETTINGS, 0, FontSettings());
    r.rec(PAGE_CLASS, POSTER_SETTINGS, 0, PosterSettings());
    r.rec(PAGE_CLASS, IMAGE_STATE, 0, {0, 2, 0, 0, 0});
    r.rec(PAGE_CLASS, COMMENT, 0, Comment());
    r.rec(PAGE_CLASS, COLOR_PALETTE, 0, Palette());
    r.rec(CLIENT_CLASS, PEN_FORE_COLOR, 0, {0x20, 0x40, 0x80, 0});
    r.rec(CLIENT_CLASS, BRUSH_FORE_COLOR, 0, BrushForeColor());
    r.rec(CLIENT_CLASS, BRUSH_GRADIENT, 0, BrushGradient());
    r.rec(CLIENT_CLASS, BRUSH_BACK_COLOR, 0, {0xFF, 0xFF, 0xFF, 0});
    r.rec(CLIENT_CLASS, TEXT_LINE, 0, TextLine());
    r.rec(CLIENT_CLASS, TEXT_BLOCK, 1, TextBlock());
    r.rec(CLIENT_CLASS, TEXT_DATA, 0, Text());
    r.rec(CLIENT_CLASS, TEXT_PATH, 0, TextPath());
    r.rec(CLIENT_CLASS, COMPOUND_POLYGON, 0, ByteWriter().u16(ENTITY_FILLED).bytes);
    r.rec(CLIENT_CLASS, CHART_DATA, 0, {2, 0, 1, 2, 3});
    r.rec(PAGE_CLASS, END, 0, {});
    return file.build();
}

bool WriteExampleGraphics(const std::string& path)
{
    Bytes bytes = ExampleGraphics();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    return std::fclose(out) == 0 && written;
}
