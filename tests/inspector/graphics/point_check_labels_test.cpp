#include "record_runs.h"

namespace {
using namespace record_runs;
using PointCheckLabels = GfxTest;

// Doubles both axes: points read inside the 500 by 500 image can land outside it.
const Bytes SCALED_TWICE = ByteWriter().u16(0x0008).u32(0x20000).u32(0x20000).bytes;

// Each record holds one value outside the image, where its handler checks it
// (as read or as transformed); the corruption walk names it by the label.
TEST_F(PointCheckLabels, OutOfRangePointsAreReportedUnderTheirRecordsLabel)
{
    struct Case
    {
        BYTE type;
        Bytes body;
        const char* line;
    };
    const Case cases[] = {
        {RECORD_TEXT_LINE, Concat({SCALED_TWICE, Words({0, 300, 100}), {0, 0}, ByteWriter().u32(0).bytes}),
         "Text Line Reference Point:    Text Line Reference Point  258h (  600) is out of range."},
        {RECORD_POLYCURVE, Concat({SCALED_TWICE, Words({1, 900, 900, 100, 300, 900, 900})}),
         "Anchor Point:  Anchor Point  258h (  600) is out of range."},
        {RECORD_CLIP_REGION, Concat({SCALED_TWICE, Words({100, 100, 300, 600})}),
         "Clip Region:  Clip Region  258h (  600) is out of range."},
        {RECORD_OBJECT_CAPSULE, Concat({SCALED_TWICE, Words({10, 20, 300, 70, 0})}),
         "Object Capsule Area:    Object Capsule Area  258h (  600) is out of range."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CorruptionRun(AfterStart(c.type, c.body, {0, 0, 500, 500})), Lines{c.line});
    }
}

// A point on an edge of the image is inside it, in either precision; one
// unit beyond an edge is out.
TEST_F(PointCheckLabels, PointsOnTheImagesEdgesAreInRange)
{
    struct Case
    {
        uint32_t x;
        uint32_t y;
        bool inside;
    };
    const Case cases[] = {
        {10, 20, true}, {500, 600, true}, {10, 600, true}, {500, 20, true},
        {9, 20, false}, {10, 19, false}, {501, 600, false}, {500, 601, false},
    };
    for (BYTE precision : {0, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "precision " << int(precision) << " at " << c.x << "," << c.y);
            GfxFileBuilder file = FileAfterStart(precision, {10, 20, 500, 600});
            file.records.rec(BUTTON, RECORD_POLYLINE, 0, Concat({Words({0, 1}), Coords(precision, {c.x, c.y})}));
            EXPECT_EQ(CorruptionRun(file).size(), c.inside ? 0u : 1u);
        }
    }
}
}
