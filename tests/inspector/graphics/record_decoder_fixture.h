#pragma once
// For the decoders of shapes, pens, bitmaps, embedded objects, chart styles
// and slide shows: the three entries over a built file, and a fixture whose
// cases start where no Chart or Object Capsule record has been read, with
// image extents that hold their points.
#include "gfx_fixture.h"

#include "inspector/graphics/graphics_decoder.h"

#include "tests/support/line_capture.h"

namespace record_decoders {
constexpr BYTE BUTTON = 2;

struct Captured
{
    Lines lines;
    ItemData itemData;
};

inline Captured ListRun(const GfxFileBuilder& file, DWORD mask1 = FILTER_ALL.mask1, DWORD mask2 = FILTER_ALL.mask2)
{
    OpenGfx gfx(file.build());
    LineCapture list;
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, mask1, mask2);
    return {list.lines(), list.itemData()};
}

inline Lines DetailLines(const Bytes& bytes, DWORD offset)
{
    OpenGfx gfx(bytes);
    LineCapture list;
    ShowRecordDetails(gfx.doc(), list.handle(), offset, DUMP_FORMATTED);
    return list.lines();
}

// The detail of record i after its class, title and length lines.
inline Lines FieldLines(const GfxFileBuilder& file, size_t i)
{
    Lines lines = DetailLines(file.build(), file.recordOffset(i));
    return lines.size() > 3 ? Lines(lines.begin() + 3, lines.end()) : Lines{};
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

inline GfxFileBuilder OneRecord(BYTE type, const Bytes& body)
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, type, 0, body);
    return file;
}

inline Bytes Words(std::initializer_list<uint16_t> words)
{
    ByteWriter w;
    for (uint16_t word : words)
        w.u16(word);
    return w.bytes;
}

// A Start record's body whose viewport and image extents are both
// {left, bottom, right, top}, in the given precision.
inline Bytes StartRecordBody(BYTE precision, const std::vector<uint32_t>& extents)
{
    ByteWriter w;
    w.u16(300).u16(300).u8(precision);
    for (int rect = 0; rect < 2; ++rect) {
        for (uint32_t value : extents) {
            if (precision != 0)
                w.u32(value);
            else
                w.u16(value);
        }
    }
    w.u16(1);
    return w.bytes;
}

class RecordDecoderTest : public GfxTest
{
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        ResetHandlerState();
        g_imageExtents = {0, 0, 1000, 1000};
    }
    void TearDown() override
    {
        ResetHandlerState();
        GfxTest::TearDown();
    }

private:
    static void ResetHandlerState()
    {
        g_chartType = 0;
        g_capsuleTable.clear();
        g_capsuleIndex = 0;
    }
};
}
