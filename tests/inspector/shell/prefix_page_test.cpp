#include "shell_fixture.h"

#include "page_lists.h"
#include "inspector/docformat/packet_index.h"
#include "inspector/shell/resource.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/support/temp_file.h"

#include <algorithm>

namespace {
constexpr char FALLBACK[] = "<<<No ASCII display, using HEX display>>>";
constexpr char CHILD_LINK[] = "    ID of child 0: 0x0001 (Desired Font)";

// A desired font, the initial font naming it as its child, and a type
// without a dumper.
Bytes ThreePackets(BYTE fileType = FILETYPE_DOCUMENT)
{
    DocumentBuilder builder;
    builder.header = StandardHeader(fileType);
    ByteWriter font;
    font.fill(12).fill(10).u16(5).wide("Arial");
    builder.addPacket(Packet(0x55, font.bytes, 0, 1));
    builder.addPacket(Packet(0x25, ByteWriter().u16(1).u16(1).u16(3600).bytes, PKT_HAS_CHILD, 1));
    builder.addPacket(Packet(0x31, {'a', 'b'}, 0, 1));
    builder.documentArea = {'H', 'i'};
    return builder.build();
}

const Lines THREE_PACKET_LINES = {" 0) index information", " 1) Desired Font", " 2) Initial Font", " 3) Outline Style"};

bool Contains(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class PrefixPageTest : public ShellTest
{
protected:
    // Shows the Prefix page, which creates it on its first showing.
    void OpenOn(const Bytes& document)
    {
        file.write(document);
        OpenWindow(file.path().c_str());
        sheet().SetActivePage(PAGE_PREFIX);
    }
    CPrefixPage& page() { return *sheet().m_pPrefixPage; }
    Lines packets() { return ListLines(page().m_lstPackets); }
    Lines details() { return ListLines(page().m_lstDetails); }
    int selected() { return page().m_lstPackets.GetCurSel(); }
    void ClickHexBox() { ::SendMessageA(page().GetDlgItem(IDC_HEX_DISPLAY), BM_CLICK, 0, 0); }
    bool HexBoxChecked(HWND pageWindow) { return IsDlgButtonChecked(pageWindow, IDC_HEX_DISPLAY) == BST_CHECKED; }
    int LineOf(const std::string& text)
    {
        Lines lines = details();
        auto found = std::find(lines.begin(), lines.end(), text);
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }

    TempFile file;
};

TEST_F(PrefixPageTest, WithNoFileTheListSaysSoAndAClickDumpsNothing)
{
    OpenWindow();
    sheet().SetActivePage(PAGE_PREFIX);
    EXPECT_EQ(packets(), Lines{"No File Open"});
    EXPECT_TRUE(details().empty());
    ClickLine(page().m_lstPackets, 0);
    EXPECT_TRUE(details().empty());
}

TEST_F(PrefixPageTest, AnOpenedFileListsItsPacketsAndShowsTheIndexHeaderInHex)
{
    OpenOn(ThreePackets());
    EXPECT_EQ(packets(), THREE_PACKET_LINES);
    EXPECT_EQ(selected(), 0);
    EXPECT_TRUE(HexBoxChecked(page().m_hWnd)) << "hex is the stored default";
    Lines lines = details();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Header Information");
    EXPECT_EQ(lines[1].substr(0, 3), "02 ") << "the index marker opens the entry's hex";
    EXPECT_EQ(lines[2], " ");

    sheet().CloseFile();
    EXPECT_EQ(packets(), Lines{"No File Open"});
    EXPECT_TRUE(details().empty());
}

TEST_F(PrefixPageTest, TheHexBoxSwitchesBothPagesAndKeepsTheSelectedPacket)
{
    OpenOn(ThreePackets());
    sheet().SetActivePage(PAGE_CODES);
    sheet().SetActivePage(PAGE_PREFIX);
    ASSERT_TRUE(HexBoxChecked(sheet().m_pCodesPage->m_hWnd));
    ClickLine(page().m_lstPackets, 2);
    ASSERT_TRUE(Contains(details(), "Packet Information"));

    ClickHexBox();
    EXPECT_FALSE(sheet().m_bHex);
    EXPECT_EQ(packets(), THREE_PACKET_LINES);
    EXPECT_EQ(selected(), 2);
    Lines formatted = details();
    EXPECT_TRUE(Contains(formatted, "type=0x25 (Initial Font)"));
    EXPECT_TRUE(Contains(formatted, "Point size (3600ths): 3600"));
    EXPECT_FALSE(HexBoxChecked(sheet().m_pCodesPage->m_hWnd)) << "the Codes page follows";

    // The Codes page's box goes through the sheet the same way.
    sheet().m_bHex = TRUE;
    sheet().RefreshAll(REFRESH_HEX);
    EXPECT_TRUE(HexBoxChecked(page().m_hWnd));
    EXPECT_EQ(selected(), 2);
    EXPECT_FALSE(Contains(details(), "type=0x25 (Initial Font)"));
    EXPECT_EQ(details()[0], "Header Information");
}

TEST_F(PrefixPageTest, FormattedDetailsDumpEachPacketByItsType)
{
    OpenOn(ThreePackets());
    ClickHexBox();
    EXPECT_EQ(details(), (Lines{"Header Information", "type=0x00 (index information)", "Total # of packets= 0x0004"}));

    ClickLine(page().m_lstPackets, 1);
    Lines font = details();
    EXPECT_EQ(font[0], "Header Information");
    EXPECT_TRUE(Contains(font, "No Child Packets"));
    EXPECT_EQ(font.back(), "Typeface name: Arial");

    ClickLine(page().m_lstPackets, 2);
    Lines initial = details();
    int link = LineOf(CHILD_LINK);
    ASSERT_GE(link, 0);
    EXPECT_EQ(page().m_lstDetails.GetItemData(link), LINE_LINK | 1);
    EXPECT_EQ(initial.back(), "Point size (3600ths): 3600");

    ClickLine(page().m_lstPackets, 3);
    Lines fallback = details();
    EXPECT_TRUE(Contains(fallback, FALLBACK));
}

TEST_F(PrefixPageTest, ADoubleClickOnAChildLinkSelectsThatPacketAndBackReturns)
{
    OpenOn(ThreePackets());
    ClickHexBox();
    ClickLine(page().m_lstPackets, 2);
    Lines initial = details();

    DoubleClickLine(page().m_lstDetails, 0);
    EXPECT_EQ(selected(), 2) << "a line that is no link does not jump";
    EXPECT_TRUE(sheet().m_backHistory.empty());
    page().m_lstDetails.SetCurSel(-1);
    SendListNotification(page().m_lstDetails, LBN_DBLCLK);
    EXPECT_TRUE(sheet().m_backHistory.empty()) << "nor does a double-click without a selection";

    DoubleClickLine(page().m_lstDetails, LineOf(CHILD_LINK));
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(details().back(), "Typeface name: Arial");
    EXPECT_TRUE(sheet().m_btnBack.IsWindowEnabled());
    ASSERT_EQ(sheet().m_backHistory.size(), 1u);
    EXPECT_EQ(sheet().m_backHistory[0].page, PAGE_PREFIX);
    EXPECT_EQ(sheet().m_backHistory[0].index, 2);

    sheet().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BACK, BN_CLICKED), reinterpret_cast<LPARAM>(sheet().m_btnBack.m_hWnd));
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(details(), initial);
    EXPECT_FALSE(sheet().m_btnBack.IsWindowEnabled());
}

TEST_F(PrefixPageTest, AFileWithoutAValidIndexShowsTheIndexMessage)
{
    struct Case
    {
        const char* what;
        bool withIndex;
        BYTE marker;
    };
    const Case cases[] = {{"no index", false, 2}, {"a wrong index marker", true, 7}};
    OpenWindow();
    sheet().SetActivePage(PAGE_PREFIX);
    for (const Case& c : cases) {
        DocumentBuilder builder;
        builder.withIndex = c.withIndex;
        builder.indexMarker = c.marker;
        builder.addPacket(Packet(0x55, {1, 2}, 0, 1));
        TempFile damaged;
        damaged.write(builder.build());
        sheet().OpenFile(damaged.path().c_str());
        EXPECT_EQ(packets(), Lines{"No Index in this file"}) << c.what;
        EXPECT_EQ(details(), Lines{"No Index in this file"}) << c.what << ": the details read the index again";
        sheet().CloseFile();
    }
}

TEST_F(PrefixPageTest, APacketRunningPastTheFileShowsOnlyWhatTheFileHolds)
{
    DocumentBuilder builder;
    PacketSpec overlong = Packet(0x31, {'x', 'y'}, 0, 1);
    overlong.storedSize = 0x2000;
    builder.addPacket(overlong);
    OpenOn(builder.build());
    ClickHexBox();
    ClickLine(page().m_lstPackets, 1);
    Lines lines = details();
    int fallback = LineOf(FALLBACK);
    ASSERT_GE(fallback, 0);
    ASSERT_EQ(lines.size(), static_cast<size_t>(fallback) + 3) << "one hex line, then the blank";
    EXPECT_EQ(lines[static_cast<size_t>(fallback) + 1].substr(0, 6), "78 79 ") << "the packet's own bytes";
    EXPECT_EQ(lines[static_cast<size_t>(fallback) + 1].substr(51), "xy") << "and nothing behind the file's end";
}

TEST_F(PrefixPageTest, AGraphicsFileWithAnIndexListsItsPacketsLikeADocument)
{
    OpenOn(ThreePackets(FILETYPE_GRAPHICS));
    EXPECT_EQ(packets(), THREE_PACKET_LINES);
}

TEST_F(PrefixPageTest, TheListFontReachesBothListsWithItsLineHeight)
{
    OpenOn(ThreePackets());
    LOGFONTA logFont = {};
    logFont.lfHeight = -23;
    lstrcpyA(logFont.lfFaceName, "Courier New");
    delete sheet().m_pFont;
    sheet().m_pFont = new CFont;
    ASSERT_TRUE(sheet().m_pFont->CreateFontIndirect(&logFont));
    sheet().RefreshAll(REFRESH_FONT);

    TEXTMETRICA metrics = {};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, *sheet().m_pFont);
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    for (CListBox* list : {&page().m_lstPackets, &page().m_lstDetails}) {
        EXPECT_EQ(list->GetFont(), static_cast<HFONT>(*sheet().m_pFont));
        EXPECT_EQ(list->GetItemHeight(0), metrics.tmHeight + metrics.tmExternalLeading);
    }
    EXPECT_EQ(packets(), THREE_PACKET_LINES);
    EXPECT_EQ(selected(), 0);
}
}
