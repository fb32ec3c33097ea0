#include "gfx_fixture.h"

#include "inspector/graphics/graphics_decoder.h"
#include "inspector/graphics/record_codes.h"
#include "inspector/graphics/record_types.h"

#include "tests/inspector/fixtures/line_capture.h"

#include <cstring>

namespace {
using RecordTypes = GfxTest;

TEST_F(RecordTypes, TheTableNamesEveryTypeInOrderAndEndsWithAnEmptyRow)
{
    const char* const names[] = {
        "Start LXG", "End LXG", "Form Settings", "Ruler Settings", "Grid Settings", "Layer", "ObjectLink",
        "Pen Style definition", "Pattern Definition", "Comment", "Color Transfer", "Color Palette",
        "DP Color Palette", "Bitmap Data", "Text Data", "Chart Style", "Chart Data", "Object Image", "Clip Region",
        "Clip Path", "Polyline", "Polyspline", "Polycurve", "Rectangle", "Arc", "Compound Polygon", "Bitmap",
        "Text Line", "Text Block", "Text Path", "Chart", "Group", "Object Capsule", "Font Settings",
        "Line Cap Definition", "Line Join Definition", "Pen Fore Color", "DP Pen Fore Color", "Pen Back Color",
        "DP Pen Back Color", "Pen Style", "Pen Pattern", "Pen Size", "DP Pen Size", "Line Cap", "Line Join",
        "Brush Gradient", "DP Brush Gradient", "Brush Fore Color", "DP Brush For Color", "Brush Back Color",
        "DP Brush Back Color", "Brush Pattern", "Horziontal Line", "Vertical Line", "Poster Settings",
        "Image State", "?", "?", "Texture Definition", "Brush Texture", "Texture Alignment", "Pen Texture",
    };
    static_assert(sizeof names / sizeof names[0] == RECORD_TYPE_COUNT, "one name per type");
    for (int type = 1; type <= RECORD_TYPE_COUNT; ++type) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "(0x%02X) %s", type, names[type - 1]);
        EXPECT_STREQ(g_recordTypes[type - 1].name, expected);
        EXPECT_STREQ(RecordTypeName(static_cast<BYTE>(type)), names[type - 1]);
    }
    EXPECT_STREQ(g_recordTypes[RECORD_TYPE_COUNT].name, "");
    EXPECT_EQ(g_recordTypes[RECORD_TYPE_COUNT].mask1, 0u);
    EXPECT_EQ(g_recordTypes[RECORD_TYPE_COUNT].mask2, 0u);
}

TEST_F(RecordTypes, EachRowCarriesTheFilterBitOfItsType)
{
    struct Case
    {
        BYTE type;
        DWORD mask1;
        DWORD mask2;
    };
    const Case cases[] = {{0x01, 0, 0x1}, {0x20, 0, 0x80000000}, {0x21, 0x1, 0}, {0x3F, 0x40000000, 0}};
    for (const Case& c : cases) {
        const FilterRow& row = g_recordTypes[c.type - 1];
        EXPECT_EQ(row.mask1, c.mask1);
        EXPECT_EQ(row.mask2, c.mask2);
        EXPECT_TRUE(RecordTypeShown(c.type, c.mask1, c.mask2));
        EXPECT_FALSE(RecordTypeShown(c.type, ~c.mask1, ~c.mask2));
    }
    for (int type = 1; type <= RECORD_TYPE_COUNT; ++type) {
        const FilterRow& row = g_recordTypes[type - 1];
        EXPECT_TRUE(RecordTypeShown(static_cast<BYTE>(type), row.mask1, row.mask2)) << type;
    }
    EXPECT_FALSE(RecordTypeShown(0x40, 0xFFFFFFFF, 0xFFFFFFFF));
}

TEST_F(RecordTypes, FixedLengthTypesExpectTheirLength)
{
    EXPECT_EQ(ExpectedRecordLength(RECORD_END), 0);
    EXPECT_EQ(ExpectedRecordLength(RECORD_PEN_SIZE), 4);
    EXPECT_EQ(ExpectedRecordLength(RECORD_LINE_JOIN), 1);
    EXPECT_EQ(ExpectedRecordLength(RECORD_IMAGE_STATE), 5);
    EXPECT_EQ(ExpectedRecordLength(RECORD_PEN_TEXTURE), ANY_RECORD_LENGTH);
}

Lines HeaderMode(const GfxRecordSpec& record)
{
    GfxFileBuilder file;
    file.records.add(record);
    OpenGfx gfx(file.build());
    LineCapture details;
    EXPECT_TRUE(ShowRecordDetails(gfx.doc(), details.handle(), file.recordOffset(0), DUMP_HEX));
    EXPECT_EQ(details.itemData(), ItemData(details.lines().size(), 0));
    return details.lines();
}

TEST_F(RecordTypes, TheHeaderModeShowsTheRawHeaderAndTheBodyAsHex)
{
    GfxRecordSpec penSize;
    penSize.type = RECORD_PEN_SIZE;
    penSize.body = {1, 0, 2, 0};
    EXPECT_EQ(HeaderMode(penSize),
              (Lines{"Header Information:", "  File offset  = 0x0000001A", "  Class        = 0x02 (Button)",
                     "  Record Type  = 0x2B (Pen Size)", "  Extensions   = 0x00", "  Record Length= 0x04", " ",
                     "Offset:  Data:",
                     "0000- 01 00 02 00 00 00 00 00  00 00 00 00 00 00 00 00   ........ ........"}));

    GfxRecordSpec texture;
    texture.recordClass = 5;
    texture.type = RECORD_TEXTURE_DEFINITION;
    texture.associated = 0x1234;
    texture.body = Bytes(0x100, 0x41);
    Lines lines = HeaderMode(texture);
    ASSERT_EQ(lines.size(), 8u + 16);
    EXPECT_EQ(lines[2], "  Class        = 0x05 (BackDrop)");
    EXPECT_EQ(lines[3], "  Record Type  = 0x3C");
    EXPECT_EQ(lines[4], "  Extensions   = 0x1234");
    EXPECT_EQ(lines[5], "  Record Length= 0x0100");

    GfxRecordSpec unknown;
    unknown.recordClass = 1;
    unknown.type = 0x00;
    unknown.associated = 0x12345;
    lines = HeaderMode(unknown);
    EXPECT_EQ(lines[2], "  Class        = 0x01 (Reserved)");
    EXPECT_EQ(lines[3], "  Record Type  = 0x00");
    EXPECT_EQ(lines[4], "  Extensions   = 0x00012345");
    EXPECT_EQ(lines.size(), 8u);
}
}
