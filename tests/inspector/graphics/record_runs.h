#pragma once
// Golden runs over small graphics files for the record decoders' tests: the
// three entries as the pages call them, and the bodies these tests feed them.
#include "gfx_fixture.h"

#include "inspector/graphics/file_header.h"
#include "inspector/graphics/graphics_decoder.h"
#include "inspector/graphics/record_codes.h"
#include "inspector/graphics/slide_show.h"

#include "tests/inspector/fixtures/line_capture.h"

#include <string>

namespace record_runs {
constexpr BYTE BUTTON = 2;

struct RunLines
{
    Lines lines;
    ItemData itemData;
};

inline RunLines ListRun(const GfxFileBuilder& file, DWORD mask1 = FILTER_ALL.mask1, DWORD mask2 = FILTER_ALL.mask2)
{
    OpenGfx gfx(file.build());
    LineCapture list;
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, mask1, mask2);
    return {list.lines(), list.itemData()};
}

inline RunLines DetailLines(const Bytes& bytes, DWORD offset)
{
    OpenGfx gfx(bytes);
    LineCapture list;
    ShowRecordDetails(gfx.doc(), list.handle(), offset, DUMP_FORMATTED);
    return {list.lines(), list.itemData()};
}

// The detail of record i, without its first lines (its class line, or its
// class, title and length lines).
inline RunLines DetailRun(const GfxFileBuilder& file, size_t i, size_t skipped = 1)
{
    RunLines run = DetailLines(file.build(), file.recordOffset(i));
    if (run.lines.size() <= skipped)
        return {};
    run.lines.erase(run.lines.begin(), run.lines.begin() + static_cast<long>(skipped));
    run.itemData.erase(run.itemData.begin(), run.itemData.begin() + static_cast<long>(skipped));
    return run;
}

// The detail of record i after its class, title and length lines.
inline Lines FieldLines(const GfxFileBuilder& file, size_t i)
{
    return DetailRun(file, i, 3).lines;
}

inline Lines CorruptionRun(const Bytes& bytes)
{
    OpenGfx gfx(bytes);
    LineCapture list;
    CheckGraphicsCorruption(gfx.doc(), list.handle());
    return list.lines();
}

inline Lines CorruptionRun(const GfxFileBuilder& file)
{
    return CorruptionRun(file.build());
}

struct SlideShowWalk
{
    WORD header;  // what ReadFileHeader gave
    Lines lines;
};

// The slide-show walker called directly, as the entries would for a slide
// show, after a quiet read of the file header.
inline SlideShowWalk WalkSlideShowRun(const Bytes& bytes, BOOL single, BOOL verbose)
{
    OpenGfx gfx(bytes);
    LineCapture list;
    ResetGfxDecoder();
    g_pGfxDoc = gfx.doc();
    g_gfxVerbose = FALSE;
    BYTE product = 0;
    BYTE fileType = 0;
    WORD header = ReadFileHeader(0, &product, &fileType);
    g_hGfxList = list.handle();
    g_gfxVerbose = verbose;
    g_gfxHexDumps = 1;
    DumpSlideShow(FILTER_ALL.mask1, FILTER_ALL.mask2, single, DUMP_FORMATTED);
    return {header, list.lines()};
}

inline GfxFileBuilder OneRecord(BYTE type, const Bytes& body)
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, type, 0, body);
    return file;
}

// One record, then an End record.
inline GfxFileBuilder FileWith(BYTE type, const Bytes& body)
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, type, 0, body).rec(BUTTON, RECORD_END, 0, {});
    return file;
}

inline Bytes Words(std::initializer_list<uint16_t> words)
{
    ByteWriter w;
    for (uint16_t word : words)
        w.u16(word);
    return w.bytes;
}

inline Bytes Text(const std::string& chars)
{
    return ByteWriter().text(chars).bytes;
}

// Coordinates as a file of the given precision stores them: words, or
// double words when the precision is not 0.
inline Bytes Coords(BYTE precision, const std::vector<uint32_t>& values)
{
    ByteWriter w;
    for (uint32_t value : values) {
        if (precision != 0)
            w.u32(value);
        else
            w.u16(value);
    }
    return w.bytes;
}

// A Start record's body: 300 DPI both ways, the viewport and the image
// extents {left, bottom, right, top}, next object ID 7.
inline Bytes StartBody(BYTE precision, const std::vector<uint32_t>& viewport, const std::vector<uint32_t>& extents)
{
    ByteWriter w;
    w.u16(300).u16(300).u8(precision).raw(Coords(precision, viewport)).raw(Coords(precision, extents)).u16(7);
    return w.bytes;
}

// The same, with a viewport equal to the image extents.
inline Bytes StartBody(BYTE precision, const std::vector<uint32_t>& extents)
{
    return StartBody(precision, extents, extents);
}

// A file whose first record is a Start record, then the given records.
inline GfxFileBuilder FileAfterStart(BYTE precision, const std::vector<uint32_t>& extents)
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, RECORD_START, 0, StartBody(precision, extents));
    return file;
}

// Image extents that hold every point of these tests but those made to fall outside.
const std::vector<uint32_t> IN_VIEW = {0, 0, 1000, 1000};

// A Start record of 16-bit extents, then one record: record 1.
inline GfxFileBuilder AfterStart(BYTE type, const Bytes& body, const std::vector<uint32_t>& extents = IN_VIEW)
{
    GfxFileBuilder file = FileAfterStart(0, extents);
    file.records.rec(BUTTON, type, 0, body);
    return file;
}

}  // namespace record_runs
