// Native only (sanitizers): cut and damaged copies of a file that holds every
// image, settings, colour, text and polygon record, and hostile counts and
// sizes in each family, through every entry.
#include "damaged_copies.h"
#include "record_samples.h"
#include "text_stream_runs.h"

#include <algorithm>

namespace {
using namespace record_runs;
using namespace text_stream_runs;
using ImageColourTextSweep = GfxTest;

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
    EXPECT_EQ(CorruptionRun(EveryImageColourTextRecord()), Lines{});
}

TEST_F(ImageColourTextSweep, CutCopiesEndAtTheirEnd)
{
    ForEachCutCopy(EveryImageColourTextRecord().build(), 3, RunEveryEntry);
}

TEST_F(ImageColourTextSweep, DamagedCopiesFinish)
{
    const Damage damage = {9, GFX_HEADER_SIZE, 1200, 4, {0x00, 0x01, 0x03, 0x7F, 0x80, 0xFE, 0xFF}};
    ForEachDamagedCopy(EveryImageColourTextRecord().build(), damage, RunEveryEntry);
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
