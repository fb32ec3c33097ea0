#pragma once
// Golden runs over small graphics files: the three entries as the pages call
// them, and the bodies of the records these tests feed them.
#include "gfx_fixture.h"

#include "inspector/graphics/graphics_decoder.h"

#include "tests/support/line_capture.h"

#include <functional>

#include <string>

namespace record_runs {
constexpr BYTE BUTTON = 2;

struct RunLines
{
    Lines lines;
    ItemData itemData;
};

inline RunLines ListRun(const GfxFileBuilder& file, DWORD mask1 = 0xFFFFFFFF, DWORD mask2 = 0xFFFFFFFF)
{
    OpenGfx gfx(file.build());
    LineCapture list;
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, mask1, mask2);
    return {list.lines(), list.itemData()};
}

// The detail of record i, without its class line.
inline RunLines DetailRun(const GfxFileBuilder& file, size_t i)
{
    OpenGfx gfx(file.build());
    LineCapture list;
    ShowRecordDetails(gfx.doc(), list.handle(), file.recordOffset(i), DUMP_FORMATTED);
    RunLines run{list.lines(), list.itemData()};
    if (!run.lines.empty()) {
        run.lines.erase(run.lines.begin());
        run.itemData.erase(run.itemData.begin());
    }
    return run;
}

inline Lines CorruptionRun(const GfxFileBuilder& file)
{
    OpenGfx gfx(file.build());
    LineCapture list;
    CheckGraphicsCorruption(gfx.doc(), list.handle());
    return list.lines();
}

// A Start record's body: 300 DPI both ways, the viewport and the image
// extents {left, bottom, right, top}, next object ID 7.
inline Bytes StartBody(BYTE precision, const std::vector<uint32_t>& viewport, const std::vector<uint32_t>& extents)
{
    ByteWriter w;
    w.u16(300).u16(300).u8(precision);
    for (const std::vector<uint32_t>* rect : {&viewport, &extents}) {
        for (uint32_t value : *rect) {
            if (precision != 0)
                w.u32(value);
            else
                w.u16(value);
        }
    }
    w.u16(7);
    return w.bytes;
}

// A file whose first record is a Start record, then the given records.
inline GfxFileBuilder FileAfterStart(BYTE precision, const std::vector<uint32_t>& extents)
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, 0x01, 0, StartBody(precision, extents, extents));
    return file;
}

inline Bytes Text(const std::string& chars)
{
    return ByteWriter().text(chars).bytes;
}
}  // namespace record_runs

using namespace record_runs;
