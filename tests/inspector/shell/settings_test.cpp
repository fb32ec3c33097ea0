/*
 * Checks how the sheet takes its settings from the profile on opening and writes them back on
 * closing. A test stores raw registry values, calls OpenWindow and looks at the sheet's members;
 * CloseWindow comes before a look at what was written. The members have to be read before
 * CloseWindow, which deletes the sheet. Missing or unusable values give the defaults: hex on, an
 * interval of 60, full masks and no font.
 */
#include "shell_fixture.h"

namespace {
using Settings = ShellTest;

TEST_F(Settings, FirstStartUsesTheDefaultsAndWritesThemBack)
{
    OpenWindow();
    EXPECT_TRUE(sheet().m_bHex);
    EXPECT_EQ(sheet().m_nUpdateInterval, 60);
    EXPECT_EQ(sheet().m_codeMasks.mask1, FILTER_ALL.mask1);
    EXPECT_EQ(sheet().m_codeMasks.mask2, FILTER_ALL.mask2);
    EXPECT_EQ(sheet().m_recordMasks.mask1, FILTER_ALL.mask1);
    EXPECT_EQ(sheet().m_recordMasks.mask2, FILTER_ALL.mask2);
    EXPECT_EQ(sheet().m_pFont, nullptr);
    EXPECT_FALSE(sheet().m_bAutoUpdate);
    CloseWindow();

    EXPECT_EQ(StoredDword("Settings", "Hex"), 1u);
    EXPECT_EQ(StoredDword("Settings", "Update Interval"), 60u);
    for (LPCSTR name : {"LX Filter Flags 1", "LX Filter Flags 2", "LXG Filter Flags 1", "LXG Filter Flags 2"})
        EXPECT_EQ(StoredDword("Settings", name), 0xFFFFFFFFu) << name;
}

TEST_F(Settings, OnlyAPairOfZeroMasksMeansEverything)
{
    struct Case
    {
        DWORD stored1, stored2, read1, read2;
    };
    const Case cases[] = {
        {0, 0, 0xFFFFFFFF, 0xFFFFFFFF},
        {0, 0x10, 0, 0x10},
        {0x3, 0, 0x3, 0},
        {0x1, 0x6, 0x1, 0x6},
    };
    for (const Case& c : cases) {
        // The previous round's CloseWindow wrote its settings back, so each round has to start
        // from an empty profile.
        ClearProfile();
        StoreValue("Settings", "LX Filter Flags 1", REG_DWORD, &c.stored1, sizeof c.stored1);
        StoreValue("Settings", "LX Filter Flags 2", REG_DWORD, &c.stored2, sizeof c.stored2);
        // The graphics pair gets the same values swapped, so a mix-up of the two pairs shows. For
        // {0, 0x10} the code masks are 0 and 0x10, the record masks 0x10 and 0.
        StoreValue("Settings", "LXG Filter Flags 1", REG_DWORD, &c.stored2, sizeof c.stored2);
        StoreValue("Settings", "LXG Filter Flags 2", REG_DWORD, &c.stored1, sizeof c.stored1);
        OpenWindow();
        EXPECT_EQ(sheet().m_codeMasks.mask1, c.read1) << c.stored1 << "," << c.stored2;
        EXPECT_EQ(sheet().m_codeMasks.mask2, c.read2) << c.stored1 << "," << c.stored2;
        // The graphics pair is tested on its own.
        bool graphicsAll = c.stored1 == 0 && c.stored2 == 0;
        EXPECT_EQ(sheet().m_recordMasks.mask1, graphicsAll ? 0xFFFFFFFF : c.stored2);
        EXPECT_EQ(sheet().m_recordMasks.mask2, graphicsAll ? 0xFFFFFFFF : c.stored1);
        CloseWindow();
        // A pair of zeros is written back as the full masks it was read as, not as zeros.
        EXPECT_EQ(StoredDword("Settings", "LX Filter Flags 1"), c.read1);
        EXPECT_EQ(StoredDword("Settings", "LX Filter Flags 2"), c.read2);
    }
}

TEST_F(Settings, StoredValuesSurviveARun)
{
    OpenWindow();
    sheet().m_bHex = FALSE;
    sheet().m_nUpdateInterval = 5;
    sheet().m_codeMasks = {0x1, 0x6};
    CloseWindow();
    // This window is a new object, so the values below can only have come from the profile.
    OpenWindow();
    EXPECT_FALSE(sheet().m_bHex);
    EXPECT_EQ(sheet().m_nUpdateInterval, 5);
    EXPECT_EQ(sheet().m_codeMasks.mask1, 0x1u);
    EXPECT_EQ(sheet().m_codeMasks.mask2, 0x6u);
}

TEST_F(Settings, ValuesOfTheWrongTypeOrSizeReadAsDefaults)
{
    // The first three values would show if type and size went unchecked: "0" as hex off, {5, 0} as
    // an interval of 5, and the first four of the eight bytes as mask 1.
    StoreValue("Settings", "Hex", REG_SZ, "0", 2);
    const BYTE shortValue[2] = {5, 0};
    StoreValue("Settings", "Update Interval", REG_BINARY, shortValue, sizeof shortValue);
    const BYTE longValue[8] = {1, 0, 0, 0, 1, 0, 0, 0};
    StoreValue("Settings", "LX Filter Flags 1", REG_DWORD, longValue, sizeof longValue);
    DWORD number = 7;
    StoreValue("Settings", "FaceName", REG_DWORD, &number, sizeof number);
    // This text is usable by itself, yet no font is made, as FaceName is not stored as a string.
    StoreValue("Settings", "Font", REG_SZ, "-13,0,0,0,400", 14);
    OpenWindow();
    EXPECT_TRUE(sheet().m_bHex);
    EXPECT_EQ(sheet().m_nUpdateInterval, 60);
    EXPECT_EQ(sheet().m_codeMasks.mask1, FILTER_ALL.mask1);
    EXPECT_EQ(sheet().m_pFont, nullptr);
}

TEST_F(Settings, AStoredFontIsMadeFromItsFieldsAndFaceName)
{
    // The numbers follow the order of LOGFONT's fields, so height is the first, weight the fifth
    // and italic the sixth.
    const char fields[] = "-16,0,0,0,700,1,0,0,0,0,0,0,0";
    StoreValue("Settings", "Font", REG_SZ, fields, sizeof fields);
    StoreValue("Settings", "FaceName", REG_SZ, "Courier New", 12);
    OpenWindow();
    ASSERT_NE(sheet().m_pFont, nullptr);
    LOGFONTA logFont;
    ASSERT_TRUE(sheet().m_pFont->GetLogFont(&logFont));
    EXPECT_EQ(logFont.lfHeight, -16);
    EXPECT_EQ(logFont.lfWeight, 700);
    EXPECT_EQ(logFont.lfItalic, 1);
    EXPECT_STREQ(logFont.lfFaceName, "Courier New");
}

TEST_F(Settings, AFaceNameLongerThanAFontTakesIsCut)
{
    // The height alone is enough to make a font; the other numbers may be left out.
    const char fields[] = "-12";
    StoreValue("Settings", "Font", REG_SZ, fields, sizeof fields);
    std::string longName(300, 'A');
    StoreValue("Settings", "FaceName", REG_SZ, longName.c_str(), static_cast<DWORD>(longName.size() + 1));
    OpenWindow();
    ASSERT_NE(sheet().m_pFont, nullptr);
    LOGFONTA logFont;
    ASSERT_TRUE(sheet().m_pFont->GetLogFont(&logFont));
    // lfFaceName has room for 32 characters including the terminating zero, so 31 of the 300
    // remain.
    EXPECT_EQ(std::string(logFont.lfFaceName), std::string(31, 'A'));
}
}
