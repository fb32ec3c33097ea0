// Native only (sanitizers): every entry over cut and damaged copies of a file
// with every record type must finish, with list offsets that never go back.
#include "damaged_copies.h"
#include "gfx_fixture.h"

#include "inspector/graphics/graphics_decoder.h"
#include "inspector/graphics/number_printers.h"
#include "inspector/graphics/record_codes.h"
#include "inspector/graphics/record_framing.h"
#include "inspector/graphics/record_loop.h"

#include "tests/inspector/fixtures/line_capture.h"

#include <algorithm>

namespace {
using MutationSweep = GfxTest;

// Stands in as the handler for RECORD_OBJECT_IMAGE in both tests. ANY_RECORD_LENGTH accepts
// whatever length the damaged copy gives, and the nested dump then walks the body as records of
// its own, so the sweep also reaches inner lengths.
void HoldsNestedRecords()
{
    PrintRecordTitle("Nested");
    ReadRecordLength(ANY_RECORD_LENGTH);
    DumpNestedRecords();
}

// The two object image layers put the start, polyline and end records two levels down, where a cut
// or a changed byte hits a length inside a length.
Bytes SampleFile()
{
    GfxRecordStream inner;
    inner.rec(2, RECORD_START, 0, Bytes(21, 1)).rec(2, RECORD_POLYLINE, 1, Bytes(12, 2)).rec(2, RECORD_END, 0, {});
    GfxFileBuilder file;
    for (int type = 1; type <= 0x3F; ++type) {
        if (type == 0x02)
            continue;
        // Body sizes run from 0 to 22 whatever the type needs: type 23 gets an empty body, type 24
        // one byte of 0x18. Handlers therefore meet bodies that do not fit their fields even
        // before any damage.
        Bytes body(static_cast<size_t>(type % 23), static_cast<unsigned char>(type));
        file.records.rec(static_cast<BYTE>(1 + type % 10), static_cast<BYTE>(type), type % 5 == 0 ? 2 : 0, body);
    }
    file.records.rec(3, RECORD_OBJECT_IMAGE, 0, GfxRecordStream().rec(2, RECORD_OBJECT_IMAGE, 0, inner.bytes()).bytes());
    file.records.rec(2, 0x40, 0, Bytes(3, 0x40));
    GfxRecordSpec longForm;
    longForm.type = RECORD_PEN_SIZE;
    longForm.body = {1, 0, 2, 0};
    longForm.lengthForm = VarIntForm::Long;
    file.records.add(longForm);
    file.records.rec(2, RECORD_END, 0, {});
    return file.build();
}

void RunEveryEntry(const Bytes& bytes)
{
    OpenGfx gfx(bytes);
    ASSERT_NE(gfx.doc(), nullptr);
    LineCapture list, details, corruption;
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF);
    // A copy, because the second list run below writes to the same capture.
    ItemData offsets = list.itemData();
    // Equal neighbours pass, as the lines of one record share its offset.
    ASSERT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
    CheckGraphicsCorruption(gfx.doc(), corruption.handle());
    for (DWORD data : corruption.itemData())
        ASSERT_EQ(data & ~(LINE_TARGET_MASK | LINE_ERROR), 0u);
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, 0xF0F0F0F0, 0x0F0F0F0F);
    // Every seventh line is opened in both formats; an empty list opens none.
    for (size_t i = 0; i < offsets.size(); i += 7) {
        ShowRecordDetails(gfx.doc(), details.handle(), offsets[i], DUMP_FORMATTED);
        ShowRecordDetails(gfx.doc(), details.handle(), offsets[i], DUMP_HEX);
    }
    FindGraphicsRecordOffset(gfx.doc(), 40);
}

TEST_F(MutationSweep, CutCopiesEndAtTheirEnd)
{
    HandlerOverride nested(RECORD_OBJECT_IMAGE, HoldsNestedRecords);
    Bytes sample = SampleFile();
    ASSERT_GT(sample.size(), 1000u);
    ForEachCutCopy(sample, 1, RunEveryEntry);
}

TEST_F(MutationSweep, DamagedCopiesFinish)
{
    HandlerOverride nested(RECORD_OBJECT_IMAGE, HoldsNestedRecords);
    const Damage damage = {77, 0, 1500, 4, {0x00, 0x02, 0x12, 0x7F, 0x80, 0xFE, 0xFF}};
    ForEachDamagedCopy(SampleFile(), damage, RunEveryEntry);
}
}
