#include "shell_fixture.h"

#include "inspector/shell/resource.h"
#include "inspector/shell/window_title.h"
#include "tests/inspector/fixtures/compound_builder.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/support/box_catcher.h"
#include "tests/support/temp_file.h"

namespace {
using OpenClose = ShellTest;

const char kCaption[] = "LX Document Viewer";

std::string NameOf(const std::string& path)
{
    return path.substr(path.rfind('\\') + 1);
}

Bytes Document(BYTE fileType)
{
    DocumentBuilder builder;
    builder.header = StandardHeader(fileType);
    builder.documentArea = {'H', 'i'};
    return builder.build();
}

TEST(WindowTitle, NamesTheFileAndItsFormat)
{
    struct Case
    {
        const char* path;
        BYTE fileType;
        bool compound;
        const char* title;
    };
    const Case cases[] = {
        {"C:\\docs\\LETTER.LXD", FILETYPE_DOCUMENT, false, "LETTER.LXD (LX 6.0 format) - LX Document Viewer"},
        {"C:\\docs\\LETTER.LXD", FILETYPE_DOCUMENT, true, "LETTER.LXD (LX 7.0 format) - LX Document Viewer"},
        {"C:\\docs\\SET.LXD", FILETYPE_SET, false, "SET.LXD (LX 6.0 format) - LX Document Viewer"},
        {"C:\\art\\PIC.LXG", FILETYPE_GRAPHICS, false, "PIC.LXG (LXG 2.x format) - LX Document Viewer"},
        {"C:\\art\\PIC.LXG", FILETYPE_GRAPHICS, true, "PIC.LXG (LXG 3.0 format) - LX Document Viewer"},
        {"\\X.LXD", FILETYPE_DOCUMENT, false, "X.LXD (LX 6.0 format) - LX Document Viewer"},
        {"PLAIN.LXD", FILETYPE_DOCUMENT, false, "PLAIN.LXD (LX 6.0 format) - LX Document Viewer"},
        {"C:\\odd.bin", 0x0B, false, "LX Document Viewer"},
    };
    for (const Case& c : cases) {
        CString path(c.path);
        EXPECT_EQ(BuildWindowTitle(kCaption, &path, c.fileType, c.compound).str(), c.title) << c.path;
    }
    EXPECT_EQ(BuildWindowTitle(kCaption, nullptr, FILETYPE_DOCUMENT, false).str(), kCaption);
}

TEST_F(OpenClose, TitleFollowsEachKindOfFile)
{
    TempFile plain, graphics(".lxg"), compound, compoundGraphics(".lxg");
    plain.write(Document(FILETYPE_DOCUMENT));
    graphics.write(Document(FILETYPE_GRAPHICS));
    ASSERT_TRUE(WriteCompoundFile(compound.path(), StandardCompoundLayout(Document(FILETYPE_DOCUMENT))));
    ASSERT_TRUE(WriteCompoundFile(compoundGraphics.path(), StandardCompoundLayout(Document(FILETYPE_GRAPHICS))));
    OpenWindow();
    EXPECT_EQ(Title(), kCaption);

    const std::pair<const TempFile*, const char*> cases[] = {
        {&plain, " (LX 6.0 format) - "},
        {&compound, " (LX 7.0 format) - "},
        {&graphics, " (LXG 2.x format) - "},
        {&compoundGraphics, " (LXG 3.0 format) - "},
    };
    for (const auto& c : cases) {
        sheet().OpenFile(c.first->path().c_str());
        EXPECT_EQ(Title(), NameOf(c.first->path()) + c.second + kCaption);
    }
    sheet().SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    EXPECT_EQ(Title(), kCaption);
    EXPECT_EQ(sheet().m_pDoc, nullptr);
}

TEST_F(OpenClose, ARefusedOpenAfterAnOpenFileLeavesNoFile)
{
    TempFile good, encrypted;
    good.write(Document(FILETYPE_DOCUMENT));
    DocumentBuilder builder;
    builder.header.encryptionKey = 0x1234;
    encrypted.write(builder.build());
    OpenWindow(good.path().c_str());
    ASSERT_NE(sheet().m_pDoc, nullptr);
    sheet().m_backHistory.push_back({PAGE_PREFIX, 3});
    sheet().m_btnBack.EnableWindow(TRUE);

    BoxCatcher boxes;
    sheet().OpenFile(encrypted.path().c_str());
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"Error", "Document is encrypted"}}));
    EXPECT_EQ(sheet().m_pDoc, nullptr);
    EXPECT_EQ(sheet().m_header.fileType, 0);
    EXPECT_EQ(Title(), kCaption);
    EXPECT_TRUE(sheet().m_backHistory.empty());
    EXPECT_FALSE(sheet().m_btnBack.IsWindowEnabled());
}

TEST_F(OpenClose, TheCommandLineFileOpensBeforeTheSheetShowsEvenInQuotes)
{
    TempFile file;
    file.write(Document(FILETYPE_DOCUMENT));
    std::string quoted = "  \"" + file.path() + "\" ";
    OpenWindow(quoted.c_str());
    EXPECT_NE(sheet().m_pDoc, nullptr);
    EXPECT_EQ(Title(), NameOf(file.path()) + " (LX 6.0 format) - " + kCaption);
    EXPECT_EQ(sheet().m_mru.m_list.front().str(), file.path());
}

// Notes, each time another dialog of this thread (a box) activates, whether
// the sheet was on screen then.
class SheetShownAtBoxes
{
public:
    SheetShownAtBoxes()
    {
        s_shown = &m_shown;
        s_hook = SetWindowsHookExA(WH_CBT, Note, nullptr, GetCurrentThreadId());
    }
    ~SheetShownAtBoxes()
    {
        UnhookWindowsHookEx(s_hook);
        s_shown = nullptr;
    }
    std::vector<bool> shown() const { return m_shown; }

private:
    static LRESULT CALLBACK Note(int code, WPARAM wParam, LPARAM lParam)
    {
        CWnd* main = TestApp().m_pMainWnd;
        HWND sheet = main != nullptr ? main->m_hWnd : nullptr;
        HWND window = reinterpret_cast<HWND>(wParam);
        char className[16] = "";
        GetClassNameA(window, className, sizeof className);
        if (code == HCBT_ACTIVATE && sheet != nullptr && window != sheet && lstrcmpA(className, "#32770") == 0)
            s_shown->push_back(IsWindowVisible(sheet) != FALSE);
        return CallNextHookEx(s_hook, code, wParam, lParam);
    }

    static inline HHOOK s_hook = nullptr;
    static inline std::vector<bool>* s_shown = nullptr;
    std::vector<bool> m_shown;
};

TEST_F(OpenClose, ARefusedCommandLineFileShowsItsBoxBeforeTheSheetIsShown)
{
    BoxCatcher boxes;
    SheetShownAtBoxes seen;
    OpenWindow("C:\\no such folder\\gone.lxd");
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"Error", "File open failed."}}));
    EXPECT_EQ(seen.shown(), std::vector<bool>{false});
    EXPECT_TRUE(sheet().IsWindowVisible()) << "the sheet shows once it is set up";
    EXPECT_EQ(Title(), kCaption);
}

TEST(CommandLine, LosesItsBlanksAndOnePairOfQuotes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"C:\\a.lxd", "C:\\a.lxd"},
        {"  C:\\a b.lxd  ", "C:\\a b.lxd"},
        {"\"C:\\a b.lxd\"", "C:\\a b.lxd"},
        {"\"", "\""},
        {"\"\"", ""},
        {"\"C:\\a.lxd", "\"C:\\a.lxd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathFromCommandLine(c.first).str(), c.second) << c.first;
}

TEST_F(OpenClose, AMissingFileShowsTheOpenError)
{
    OpenWindow();
    BoxCatcher boxes;
    sheet().OpenFile("C:\\no such folder\\gone.lxd");
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"Error", "File open failed."}}));
    EXPECT_EQ(Title(), kCaption);
    EXPECT_TRUE(sheet().m_mru.m_list.empty());
}
}
