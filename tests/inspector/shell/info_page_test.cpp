#include "shell_fixture.h"

#include "page_lists.h"
#include "inspector/shell/resource.h"
#include "tests/inspector/fixtures/compound_builder.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/support/temp_file.h"

#include <cstdio>

namespace {
constexpr char NO_CLASS_ID[] = "Error, invalid or no Class ID.";
constexpr int IMAGE_DATA_LINE = 2;

Bytes Document(bool withIndex = true)
{
    DocumentBuilder builder;
    builder.withIndex = withIndex;
    builder.addPacket(Packet(0x55, {1, 2, 3}));
    builder.documentArea = {'H', 'i'};
    return builder.build();
}

class InfoPageTest : public ShellTest
{
protected:
    CInfoPage& page() { return *sheet().m_pInfoPage; }
    Lines general() { return ListLines(page().m_lstGeneral); }
    std::string label() { return page().m_stcClassId.GetWindowTextString(); }
};

TEST_F(InfoPageTest, APlainDocumentShowsItsHeaderFieldsAndClosingKeepsTheLabel)
{
    TempFile plain;
    plain.write(Document());
    OpenWindow();
    EXPECT_EQ(general(), Lines{"No File Open"});
    EXPECT_TRUE(TreeNodes(page().m_tree).empty());

    sheet().OpenFile(plain.path().c_str());
    Lines lines = general();
    ASSERT_EQ(lines.size(), 7u) << "a plain file runs no index check";
    EXPECT_EQ(lines[0].rfind("Offset to document area = 0x", 0), 0u) << lines[0];
    EXPECT_EQ(lines[2], "File Type      = 0xA");
    EXPECT_EQ(lines[6], "Index offset = 0x10 bytes");
    EXPECT_TRUE(TreeNodes(page().m_tree).empty());
    EXPECT_EQ(label(), "File is a Lexaro 6.x format.");

    sheet().CloseFile();
    EXPECT_EQ(general(), Lines{"No File Open"});
    EXPECT_TRUE(TreeNodes(page().m_tree).empty());
    EXPECT_EQ(label(), "File is a Lexaro 6.x format.") << "only the storage reader writes the label";
}

TEST_F(InfoPageTest, ACompoundDocumentShowsItsClassIdAndTheTreeOfItsStoragesAndStreams)
{
    const GUID classId = {0x0012abcd, 0x9abc, 0x00f0, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xa7, 0xf8}};
    TempFile withoutId, withId;
    Bytes document = Document();
    ASSERT_TRUE(WriteCompoundFile(withoutId.path(), StandardCompoundLayout(document)));
    ASSERT_TRUE(WriteCompoundFile(withId.path(), StandardCompoundLayout(document), &classId));
    OpenWindow(withoutId.path().c_str());

    EXPECT_EQ(general().size(), 7u) << "a valid index adds no lines";
    EXPECT_EQ(label(), NO_CLASS_ID);
    std::vector<TreeNode> nodes = TreeNodes(page().m_tree);
    const std::string mainName = "'Brindle_MAIN', Type: Stream, Size: " + std::to_string(document.size());
    const TreeNode& main = NodeNamed(nodes, mainName);
    const TreeNode& objects = NodeNamed(nodes, "'Brindle_OBJECTS', Type: Storage, Size: 0");
    EXPECT_EQ(main.parent, -1);
    EXPECT_EQ(objects.parent, -1);
    EXPECT_EQ(main.image, 0);
    EXPECT_EQ(objects.image, 0);

    // The main stream's preview: its first bytes as hex lines, each a data line.
    std::vector<TreeNode> preview;
    for (const TreeNode& node : nodes)
        if (node.parent >= 0 && nodes[static_cast<size_t>(node.parent)].text == mainName)
            preview.push_back(node);
    ASSERT_FALSE(preview.empty());
    char first[8];
    std::snprintf(first, sizeof first, "%02X %02X ", document[0], document[1]);
    EXPECT_EQ(preview[0].text.substr(0, 6), first) << "the main stream's own bytes";
    for (const TreeNode& line : preview)
        EXPECT_EQ(line.image, IMAGE_DATA_LINE) << line.text;
    int objectsIndex = static_cast<int>(&objects - nodes.data());
    bool hasChild = false;
    for (const TreeNode& node : nodes)
        hasChild = hasChild || node.parent == objectsIndex;
    EXPECT_TRUE(hasChild) << "the objects storage lists its stream";

    sheet().OpenFile(withId.path().c_str());
    EXPECT_EQ(label(), "0012abcd-9abc-00f0-0102-03040506a7f8");
}

TEST_F(InfoPageTest, ACompoundDocumentWithoutAnIndexShowsTheIndexCheckBelowTheHeader)
{
    TempFile file;
    ASSERT_TRUE(WriteCompoundFile(file.path(), StandardCompoundLayout(Document(false))));
    OpenWindow(file.path().c_str());
    Lines lines = general();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[7], "No Index in this file");
}

void SendExpanded(CInfoPage& page, HTREEITEM item, UINT action)
{
    NMTREEVIEWA change = {};
    change.hdr.hwndFrom = page.m_tree;
    change.hdr.idFrom = IDC_STORAGE_TREE;
    change.hdr.code = TVN_ITEMEXPANDED;
    change.action = action;
    change.itemNew.hItem = item;
    EXPECT_EQ(page.SendMessage(WM_NOTIFY, IDC_STORAGE_TREE, reinterpret_cast<LPARAM>(&change)), 0);
}

TEST_F(InfoPageTest, ABranchShowsTheOpenedPictureWhileOpenAndADataLineNeverChanges)
{
    TempFile file;
    ASSERT_TRUE(WriteCompoundFile(file.path(), StandardCompoundLayout(Document())));
    OpenWindow(file.path().c_str());
    HTREEITEM item = NodeNamed(TreeNodes(page().m_tree), "'Brindle_OBJECTS', Type: Storage, Size: 0").item;

    struct Case
    {
        int image;
        UINT action;
        int after;
    };
    const Case cases[] = {
        {0, TVE_EXPAND, 1}, {1, TVE_COLLAPSE, 0}, {1, TVE_EXPAND, 1}, {0, TVE_COLLAPSE, 0},
        {2, TVE_EXPAND, 2}, {2, TVE_COLLAPSE, 2}, {0, TVE_TOGGLE, 0},
    };
    for (const Case& c : cases) {
        page().m_tree.SetItemImage(item, c.image, c.image);
        SendExpanded(page(), item, c.action);
        int image = -1, selected = -1;
        ASSERT_TRUE(page().m_tree.GetItemImage(item, image, selected));
        EXPECT_EQ(image, c.after) << c.image << " action " << c.action;
        EXPECT_EQ(selected, c.after) << c.image << " action " << c.action;
    }

    // The keyboard opens and closes the branch as a user does.
    page().m_tree.SetItemImage(item, 0, 0);
    page().m_tree.SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    page().m_tree.SendMessage(WM_KEYDOWN, VK_ADD, 0);
    EXPECT_EQ(NodeNamed(TreeNodes(page().m_tree), "'Brindle_OBJECTS', Type: Storage, Size: 0").image, 1);
    page().m_tree.SendMessage(WM_KEYDOWN, VK_SUBTRACT, 0);
    EXPECT_EQ(NodeNamed(TreeNodes(page().m_tree), "'Brindle_OBJECTS', Type: Storage, Size: 0").image, 0);
}

TEST_F(InfoPageTest, TheListFontReachesTheListAndTheTree)
{
    OpenWindow();
    LOGFONTA logFont = {};
    logFont.lfHeight = -19;
    lstrcpyA(logFont.lfFaceName, "Courier New");
    delete sheet().m_pFont;
    sheet().m_pFont = new CFont;
    ASSERT_TRUE(sheet().m_pFont->CreateFontIndirect(&logFont));
    sheet().RefreshAll(REFRESH_FONT);
    HFONT font = *sheet().m_pFont;
    EXPECT_EQ(page().m_lstGeneral.GetFont(), font);
    EXPECT_EQ(page().m_tree.GetFont(), font);
    EXPECT_EQ(general(), Lines{"No File Open"}) << "a font change alone keeps the lines";
}
}
