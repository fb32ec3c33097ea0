#include "every_code_document.h"

#include "function_layout.h"

#include "inspector/docformat/fixed_length_codes.h"
#include "tests/inspector/fixtures/area_bytes.h"

#include <string>
#include <utility>

namespace {
constexpr BYTE FIRST_GROUP = 0xD0;
constexpr BYTE LAST_GROUP = 0xEF;
constexpr BYTE EOL_GROUP = 0xD0;
constexpr BYTE PAGE_GROUP = 0xD1;
constexpr BYTE CHARACTER_GROUP = 0xD4;
constexpr BYTE STYLE_GROUP = 0xDD;
constexpr BYTE BOX_GROUP = 0xDF;
constexpr BYTE TAB_GROUP = 0xE0;
constexpr BYTE FORMATTER_GROUP = 0xE2;

// The stray zero, the single-byte codes, text (0x80 is its space), the
// single-byte functions and the byte that is no code.
Bytes EveryByteClass()
{
    ByteWriter w;
    w.u8(0x00);
    for (unsigned code = 0x01; code <= 0x20; ++code)
        w.u8(code);
    w.text("Text").u8(0x80).text("run");
    for (unsigned code = 0x81; code <= 0xCF; ++code)
        w.u8(code);
    return w.u8(0xFF).bytes;
}

// Each fixed-length code framed by its own byte, and invalid text between
// the markers that start and end it.
Bytes EveryFixedLengthCode()
{
    ByteWriter w;
    for (unsigned code = 0xF0; code <= 0xFE; ++code) {
        if (code == INVALID_TEXT_MARKER)
            continue;
        w.u8(code).fill(FixedLengthCodeSize(static_cast<BYTE>(code)) - 2u, 0x11).u8(code);
    }
    const unsigned level = 1;
    w.u8(INVALID_TEXT_MARKER).u8(0).u16(level).u8(INVALID_TEXT_MARKER).text("hidden");
    return w.u8(INVALID_TEXT_MARKER).u8(1).u16(level).u8(INVALID_TEXT_MARKER).bytes;
}

// The embedded subfunctions of an end of line, each with its length; the
// formula states its own. The reserved 0x8A is left out: it is an error.
Bytes EveryEmbeddedSubfunction()
{
    const std::pair<BYTE, unsigned> codes[] = {
        {0x80, 5}, {0x81, 4}, {0x82, 4}, {0x83, 4}, {0x84, 9},  {0x85, 4},
        {0x86, 10}, {0x87, 6}, {0x88, 6}, {0x89, 11}, {0x8B, 3}, {0x8C, 3}, {0x8D, 1},
    };
    ByteWriter w;
    for (const auto& code : codes) {
        w.u8(code.first);
        if (code.first == 0x81)
            w.u8(code.second).fill(code.second - 2);
        else
            w.fill(code.second - 1);
    }
    return w.bytes;
}

// A table cell: the size of what follows its deletable data, that data, then
// the embedded subfunctions.
Bytes EndOfLineWithEverySubfunction()
{
    const Bytes deletable = {0x55};
    const Bytes embedded = EveryEmbeddedSubfunction();
    ByteWriter fields;
    fields.u8(0).u16(static_cast<unsigned>(2 + deletable.size() + embedded.size()));
    fields.u16(static_cast<unsigned>(deletable.size())).raw(deletable).raw(embedded);
    return Function(EOL_GROUP, 0x0A, fields.bytes);
}

// A section of the box data: its size, its flags and the fields they switch on.
Bytes BoxSection(WORD flags, const Bytes& fields)
{
    return ByteWriter().u16(static_cast<unsigned>(2 + fields.size())).u16(flags).raw(fields).bytes;
}

enum BoxContent : BYTE
{
    TEXT_BOX = 1,
    IMAGE = 3,
    EQUATION = 4,
};

// The content's own overrides, every flag on.
Bytes ContentOverrides(BoxContent type)
{
    const Bytes prefixAndRender = {0x01, 0x02, 0x03, 0x04};
    switch (type) {
    case TEXT_BOX:
        return BoxSection(0xC000, prefixAndRender);
    case IMAGE:
        return BoxSection(0xFFE0, ByteWriter()
                                      .u8(0x01).u8(0x02)            // prefix id flags
                                      .u16(1440).u16(720)           // native size
                                      .u8(0x03).u8(0x04)            // render flags
                                      .u32(0x10000).u32(0x10000)    // scaling
                                      .u32(0x20000).u32(0x30000)    // translation
                                      .u32(0x5A0000)                // rotation
                                      .u8(0x80)                     // threshold
                                      .u32(0x8000).u32(0x9000)      // lightness, contrast
                                      .u32(85).u32(15).u32(75).u32(0).u32(45)  // halftone
                                      .u8(0x05).u8(0x06)            // dither flags
                                      .bytes);
    case EQUATION:
        return BoxSection(0xF800, ByteWriter().raw(prefixAndRender).u16(0x0C00).u32(0xFF0000).u32(0x2D0000).bytes);
    }
    return {};
}

// The box data with every override section: counter, positioning, content of
// the type, caption, border, fill, wrapping, hypertext wrap, and two rectangles.
Bytes BoxData(BoxContent type)
{
    ByteWriter w;
    w.fill(14, 0x0E).u16(0x10).u16(0x20).u16(0xFF00);
    w.raw(BoxSection(0x8000, {0x01, 0x02}));
    w.raw(BoxSection(0xFC00, ByteWriter()
                                 .u8(0x03).u8(0x04)                  // prefix id flags
                                 .u8(0x05).u8(0x06)                  // general flags
                                 .u8(0x07).u16(0x0708).u8(1).u8(2)   // horizontal
                                 .u8(0x0B).u16(0x0B0C)               // vertical
                                 .u8(0x0D).u16(0x0D0E)               // width
                                 .u8(0x0F).u16(0x0F10)               // height
                                 .bytes));
    w.raw(BoxSection(0xF000, Bytes{0x11, 0x12, type} + ContentOverrides(type) + Bytes{0x1D, 0x1E}));
    w.raw(BoxSection(0xE000, ByteWriter().u8(0x21).u8(0x22).u8(0x23).u16(0x2425).u8(0x26).u16(0x2728).bytes));
    for (WORD flags : {1, 2, 3, 4})
        w.raw(BoxSection(flags, {0xAA, 0xBB}));
    return w.u16(2).u16(1).u16(2).u16(3).u16(4).u16(5).u16(6).u16(7).u16(8).bytes;
}

// Every subfunction with a dumper of its own, some behind prefix ids, some
// with deletable data.
std::vector<AreaPiece> EveryDumpedSubfunction()
{
    const Bytes styleHash = {0xEF, 0xBE, 0x07};
    std::vector<std::pair<std::string, FunctionSpec>> functions = {
        {"widow orphan on", {PAGE_GROUP, 6, {0x01}, {0x77, 0x78}, {}}},
        {"widow orphan off", {PAGE_GROUP, 6, {0x00}, {}, {}}},
        {"lines to display", {CHARACTER_GROUP, 9, {0x03, 0x00}, {0x01}, {2}}},
        {"box image", {BOX_GROUP, 0, BoxData(IMAGE), {0x99}, {}}},
        {"box text", {BOX_GROUP, 1, BoxData(TEXT_BOX), {}, {}}},
        {"box equation", {BOX_GROUP, 2, BoxData(EQUATION), {}, {1}}},
        {"formatter flags formatted", {FORMATTER_GROUP, 0, {0x41, 0x01, 0x02, 0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0x40, 0x00}, {}, {}}},
        {"formatter flags initial", {FORMATTER_GROUP, 0, {0x00, 0x00, 0x00, 0x10, 0x00, 0x20, 0x00, 0x30, 0x00, 0x40, 0x00}, {}, {}}},
        {"delay codes", {FORMATTER_GROUP, 10, {0x05, 0x00, 0x06, 0x00}, {}, {}}},
    };
    // Even style subfunctions carry a hash; odd ones carry nothing, or only
    // deletable data.
    for (BYTE subfunction = 0; subfunction < 12; ++subfunction) {
        bool hash = subfunction % 2 == 0;
        bool deletable = subfunction % 4 == 3;
        functions.push_back({"style " + std::to_string(subfunction),
                             {STYLE_GROUP, subfunction, hash ? styleHash : Bytes{}, deletable ? Bytes{0x10, 0x20} : Bytes{}, {}}});
    }
    std::vector<AreaPiece> pieces;
    for (const auto& function : functions)
        pieces.push_back({function.first, BuildFunction(function.second)});
    return pieces;
}

// A function of every group, of every kind of tab, and of the subfunctions
// the names and the dumpers do not know.
Bytes EveryGroupAndTab()
{
    Bytes area;
    for (unsigned group = FIRST_GROUP; group <= LAST_GROUP; ++group)
        area = area + BuildFunction({static_cast<BYTE>(group), 1, {0x01}, {}, {}});
    for (BYTE tab : {0x00, 0x10, 0x30, 0x38, 0x40, 0x48, 0x50, 0x80, 0x90, 0xD0, 0xF8})
        area = area + Function(TAB_GROUP, tab, {0x00, 0x00, 0x00});
    for (const FunctionSpec& unnamed : std::vector<FunctionSpec>{{EOL_GROUP, 0x40, {}, {}, {}},
                                                                 {FORMATTER_GROUP, 5, {0x01}, {}, {}},
                                                                 {STYLE_GROUP, 12, {}, {}, {}}})
        area = area + BuildFunction(unnamed);
    return area;
}
}

std::vector<AreaPiece> EveryCodePieces()
{
    std::vector<AreaPiece> pieces = {
        {"byte classes", EveryByteClass()},
        {"fixed length codes", EveryFixedLengthCode()},
        {"references", ReferringFunction({1, 2})},
        {"end of line", EndOfLineWithEverySubfunction()},
    };
    for (AreaPiece& function : EveryDumpedSubfunction())
        pieces.push_back(std::move(function));
    pieces.push_back({"groups and tabs", EveryGroupAndTab()});
    return pieces;
}

Bytes DocumentWithArea(const Bytes& area)
{
    DocumentBuilder builder;
    builder.addPacket(CountedPacket(0x25, 2));
    builder.addPacket(CountedPacket(0x55, 2));
    builder.documentArea = area + Area("end");
    return builder.build();
}

Bytes EveryCodeDocument()
{
    Bytes area;
    for (const AreaPiece& piece : EveryCodePieces())
        area = area + piece.bytes;
    return DocumentWithArea(area);
}
