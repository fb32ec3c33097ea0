/*
 * Writes the example document to a temporary file and checks it from two sides. One test steps
 * through the prefix page and looks for a line typical of each packet's dump. The other runs the
 * corruption recount on the file directly, then opens the same file in the window to check the
 * header list and the storage tree.
 */
#include "shell_fixture.h"

#include "page_lists.h"
#include "examples/example_document.h"
#include "inspector/docformat/corruption_recount.h"
#include "inspector/docformat/document_open.h"
#include "inspector/shell/resource.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "tests/support/temp_file.h"

#include <algorithm>

namespace {
constexpr char FALLBACK[] = "<<<No ASCII display, using HEX display>>>";

class ExampleDocumentTest : public ShellTest
{
protected:
    // A failed assertion here keeps the test body from running, so no test works on a half-written
    // document.
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(WriteExampleDocument(file.path()));
    }
    TempFile file;
};

TEST_F(ExampleDocumentTest, ThePrefixPageDumpsEveryPacketFieldByField)
{
    // Each packet's line, and a line that only its own dumper writes.
    const std::pair<const char*, const char*> packets[] = {
        {" 0) index information", "Total # of packets= 0x000D"},
        {" 1) Font Name List", FALLBACK},
        {" 2) Desired Font", "Typeface name: Times New Roman"},
        {" 3) Desired Font", "Typeface name: Arial"},
        {" 4) Style Data", "Style name: Heading 1"},
        {" 5) Initial Font", "Point size (3600ths): 43200"},
        {" 6) Extended Document Summary", "  Data - 03/14/1998  09:05:00"},
        {" 7) Native Filename", "Filename: C:\\DOCS\\EXAMPLE.LXD"},
        {" 8) Native Filename", "Long Filename: Quarterly letter to our readers.lxd"},
        {" 9) General LX Text", "size of text block : 0x00000013"},
        {" a) Bookmark Data", "Bookmark name: Greeting"},
        {" b) Counters Data", "Level 3 name: Paragraph"},
        {" c) Box Style", "Figure Box"},
    };
    OpenWindow(file.path().c_str());
    sheet().SetActivePage(PAGE_PREFIX);
    CPrefixPage& page = *sheet().m_pPrefixPage;
    ::SendMessageA(page.GetDlgItem(IDC_HEX_DISPLAY), BM_CLICK, 0, 0);
    Lines lines = ListLines(page.m_lstPackets);
    // This has to stop the test, because the loop uses the line's index to read packets and a
    // longer list would run past its end.
    ASSERT_EQ(lines.size(), std::size(packets));
    for (size_t id = 0; id < lines.size(); ++id) {
        EXPECT_EQ(lines[id], packets[id].first);
        ClickLine(page.m_lstPackets, static_cast<int>(id));
        Lines details = ListLines(page.m_lstDetails);
        EXPECT_NE(std::find(details.begin(), details.end(), packets[id].second), details.end()) << lines[id];
        // The fallback text must show for packet 1 and for no other, so a packet that loses its
        // dumper fails even if its expected line still turns up.
        bool fallback = std::find(details.begin(), details.end(), FALLBACK) != details.end();
        EXPECT_EQ(fallback, id == 1) << lines[id] << ": only the font name list has no dumper";
    }
}

TEST_F(ExampleDocumentTest, IsACleanCompoundDocument)
{
    PrefixHeader header = {};
    DocFile* doc = OpenDocument(file.path().c_str(), &header);
    ASSERT_NE(doc, nullptr);
    LineCapture recount;
    CheckDocumentCorruption(doc, recount.handle());
    EXPECT_EQ(recount.lines(), Lines{"Document is OK"}) << "every use count matches the codes";
    // The direct check lets go of the document before the window opens the same file.
    CloseDocument(doc);

    OpenWindow(file.path().c_str());
    CInfoPage& info = *sheet().m_pInfoPage;
    EXPECT_EQ(ListLines(info.m_lstGeneral).size(), 7u) << "the header, and an index without errors";
    std::vector<TreeNode> tree = TreeNodes(info.m_tree);
    NodeNamed(tree, "'Brindle_OBJECTS', Type: Storage, Size: 0");
}
}
