// Native only (sanitizers): cut and damaged copies of a file that holds every
// image, settings, colour, text and polygon record, and hostile counts and
// sizes in each family, through every entry.
#include "damaged_copies.h"
#include "record_runs.h"

#include <algorithm>

namespace {
using namespace record_runs;
using ImageColourTextSweep = GfxTest;

Bytes Function(BYTE group, BYTE subfunction, const Bytes& rest)
{
    unsigned size = static_cast<unsigned>(rest.size()) + 7;
    return ByteWriter().u8(group).u8(subfunction).u16(size).raw(rest).u16(size).u8(group).bytes;
}

Bytes Platform(BYTE subfunction, const Bytes& body)
{
    return Function(0xE1, subfunction, ByteWriter().u8(0).u16(static_cast<unsigned>(body.size())).raw(body).bytes);
}

Bytes EveryTextCode()
{
    ByteWriter w;
    w.text("Hi").u8(0xCC).u8(0x80).text("yo").u8(0xBC).u8(0x83).u8(0x88).u8(0xD1);
    w.raw(Function(0xD3, 0x05, {0, 0, 0, 1})).raw(Function(0xD3, 0x0E, Bytes(33, 1))).raw(Function(0xD3, 0x02, {1}));
    w.raw(Function(0xD4, 0x02, {0, 0, 0, 1})).raw(Function(0xD4, 0x04, {0, 0, 0, 1, 2, 0}));
    w.raw(Function(0xD4, 0x1A, ByteWriter().fill(36, 2).u16(8).wide("A").wide("").wide("").wide("").bytes));
    w.raw(Function(0xD4, 0x1B, Bytes(18, 3))).raw(Function(0xD4, 0x29, {1, 2})).raw(Function(0xD4, 0x32, Bytes(6, 0)));
    w.raw(Function(0xD4, 0x33, Bytes(3, 0))).raw(Function(0xD4, 0x40, {9}));
    w.raw(Function(0xE0, 0x13, Bytes(12, 4)));
    for (BYTE sub = 0x0C; sub <= 0x1B; ++sub)
        w.raw(Platform(sub, {0x80, 2, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    w.raw(Platform(0x30, {1})).raw({0xF0, 65, 1, 0xF0, 0xF2, 12, 0xF2, 0xF3, 40, 0xF3});
    return w.bytes;
}

GfxFileBuilder SampleFile()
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

// Every entry; the list's offsets never go back and details stay bounded.
void RunEveryEntry(const Bytes& bytes)
{
    OpenGfx gfx(bytes);
    ASSERT_NE(gfx.doc(), nullptr);
    LineCapture list, details, corruption;
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF);
    ItemData offsets = list.itemData();
    ASSERT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, 0x0F0F0F0F, 0xF0F0F0F0);
    CheckGraphicsCorruption(gfx.doc(), corruption.handle());
    for (size_t i = 0; i < offsets.size(); i += 3)
        ShowRecordDetails(gfx.doc(), details.handle(), offsets[i], DUMP_FORMATTED);
    ASSERT_LT(details.lines().size(), 40000u);
}

TEST_F(ImageColourTextSweep, TheSampleDecodesCleanly)
{
    EXPECT_EQ(CorruptionRun(SampleFile()), Lines{});
}

TEST_F(ImageColourTextSweep, CutCopiesEndAtTheirEnd)
{
    ForEachCutCopy(SampleFile().build(), 3, RunEveryEntry);
}

TEST_F(ImageColourTextSweep, DamagedCopiesFinish)
{
    const Damage damage = {9, GFX_HEADER_SIZE, 1200, 4, {0x00, 0x01, 0x03, 0x7F, 0x80, 0xFE, 0xFF}};
    ForEachDamagedCopy(SampleFile().build(), damage, RunEveryEntry);
}

// Counts and sizes that claim more than the record holds end with it: the
// walk reports no read past a record's end.
TEST_F(ImageColourTextSweep, HostileCountsNeverReadPastTheRecord)
{
    const std::pair<BYTE, Bytes> records[] = {
        {RECORD_FORM_SETTINGS, ByteWriter().fill(14).u16(0xFFFF).u16('A').bytes},
        {RECORD_RULER_SETTINGS, ByteWriter().fill(6).u16(0).fill(6).u16(0xFFFF).u16(1).bytes},
        {RECORD_LAYER, ByteWriter().u8(1).u8(2).u16(0).u16(0xFFFF).bytes},
        {RECORD_COMMENT, ByteWriter().u32(0xFFFFFFFF).text("abc").bytes},
        {RECORD_COMMENT, ByteWriter().u32(0x7FFFFFFF).bytes},
        {RECORD_COLOR_TRANSFER, ByteWriter().u16(0xFFFF).u8(9).u8(0x7F).bytes},
        {RECORD_COLOR_PALETTE, ByteWriter().u16(0).u16(0xFFFF).fill(5).bytes},
        {RECORD_DP_COLOR_PALETTE, ByteWriter().u16(0).u16(0xFFFF).fill(9).bytes},
        {RECORD_TEXT_DATA, Function(0xD4, 0x10, ByteWriter().u16(0xFFFF).bytes)},
        {RECORD_TEXT_DATA, ByteWriter().u8(0xD4).u8(0x29).u16(0).u8(0xD3).u8(0x40).u16(1).text("abc").bytes},
        {RECORD_TEXT_DATA, Platform(0x17, ByteWriter().u8(3).u16(0xFFFF).fill(8).bytes)},
        {RECORD_TEXT_DATA, Platform(0x40, Bytes(2, 0))},
        {RECORD_TEXT_DATA, Bytes(600, 'x')},
        {RECORD_FONT_SETTINGS, ByteWriter().u16(1).u16(2).fill(22).u16(1).u16('A').u16('B').bytes},
        {RECORD_BRUSH_FORE_COLOR, ByteWriter().u8(4).u16(0xFFFF).fill(7).bytes},
        {RECORD_DP_BRUSH_FORE_COLOR, ByteWriter().u8(4).u16(0).bytes},
    };
    for (const auto& record : records) {
        SCOPED_TRACE(static_cast<int>(record.first));
        GfxFileBuilder file;
        file.records.rec(BUTTON, record.first, 0, record.second).rec(BUTTON, 0x3B, 0, Bytes(64, 0)).rec(BUTTON, RECORD_END, 0, {});
        for (const std::string& line : CorruptionRun(file))
            EXPECT_EQ(line.find("Read past end"), std::string::npos) << line;
        RunEveryEntry(file.build());
    }
}
}
