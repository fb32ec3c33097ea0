#include "inserters/tokenscribe/type_line.h"

#include "scribe_fixture.h"

#include "inserters/tokenscribe/compiler_choice.h"
#include "inserters/tokenscribe/edit_window.h"
#include "inserters/tokenscribe/token_code.h"
#include "tests/support/box_catcher.h"
#include "tests/support/fake_editors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

bool IsKeyOrChar(const KeyMessage& message)
{
    return message.message == WM_CHAR || message.message == WM_KEYDOWN || message.message == WM_KEYUP;
}

std::vector<KeyMessage> KeysAndChars(FakeEditors& fakes, HWND window)
{
    std::vector<KeyMessage> all = fakes.log(window);
    std::vector<KeyMessage> keys;
    std::copy_if(all.begin(), all.end(), std::back_inserter(keys), IsKeyOrChar);
    return keys;
}

bool InjectedAltRelease(FakeEditors& fakes)
{
    // The hook sees the key on the fakes' thread: give it a moment.
    for (int wait = 0; wait < 100; ++wait) {
        for (const InjectedKey& key : fakes.injectedKeys())
            if (key.vk == VK_MENU && key.up)
                return true;
        Sleep(20);
    }
    return false;
}

class TypeLineTest : public testing::Test
{
protected:
    void SetUp() override { ForgetEditWindows(); }
    void TearDown() override { ForgetEditWindows(); }
    FakeEditors m_fakes;
};

TEST_F(TypeLineTest, SendsEachCharacterThenEnterToTheEditorWithTheFrameInFront)
{
    DevEnv delphi = m_fakes.openDelphi();
    g_compiler = kCompilerDelphi;

    ASSERT_TRUE(TypeLine("ab"));
    m_fakes.sync();

    std::vector<KeyMessage> keys = KeysAndChars(m_fakes, delphi.editor);
    ASSERT_EQ(keys.size(), 4u);
    const KeyMessage chars[] = {{delphi.editor, WM_CHAR, 'a', 1, Delivery::Sent},
                                {delphi.editor, WM_CHAR, 'b', 1, Delivery::Sent}};
    EXPECT_EQ(keys[0], chars[0]);
    EXPECT_EQ(keys[1], chars[1]);
    // The key-down is posted, so the sent key-up may be handled first.
    std::vector<KeyMessage> enter(keys.begin() + 2, keys.end());
    EXPECT_NE(std::find(enter.begin(), enter.end(), KeyMessage{delphi.editor, WM_KEYDOWN, VK_RETURN, 1, Delivery::Posted}),
              enter.end());
    EXPECT_NE(std::find(enter.begin(), enter.end(), KeyMessage{delphi.editor, WM_KEYUP, VK_RETURN, 1, Delivery::Sent}),
              enter.end());
    EXPECT_EQ(GetForegroundWindow(), delphi.top);
    EXPECT_EQ(m_fakes.focus(), delphi.top);
    EXPECT_TRUE(InjectedAltRelease(m_fakes));
}

TEST_F(TypeLineTest, TypesNothingWhenTheEditorIsGone)
{
    DevEnv delphi = m_fakes.openDelphi();
    g_compiler = kCompilerDelphi;
    m_fakes.close(delphi.top);
    EXPECT_FALSE(TypeLine("ab"));
}

FakeEditors* g_fakes = nullptr;
int g_linesBeforeClosing = -1;
HWND g_closeWhenDone = nullptr;

// Each line is handled whole before the next one is typed.
BOOL TypeAndWait(LPCSTR line)
{
    if (g_linesBeforeClosing-- == 0)
        g_fakes->close(g_closeWhenDone);
    BOOL typed = TypeLine(line);
    g_fakes->sync();
    return typed;
}

class TokenTypingTest : public TypeLineTest
{
protected:
    void SetUp() override
    {
        TypeLineTest::SetUp();
        g_fakes = &m_fakes;
        g_writeLine = TypeAndWait;
    }
    void TearDown() override
    {
        g_writeLine = TypeLine;
        g_linesBeforeClosing = -1;
        TypeLineTest::TearDown();
    }
    TestCommandLibraries m_libraries;
};

TEST_F(TokenTypingTest, AnInsertedCommandArrivesInTheVisualCppEditorLineByLine)
{
    DevEnv visualCpp = m_fakes.openVisualCpp();
    g_compiler = kCompilerVisualCpp;
    char text[] = "Lexaro.US.FileOpen(\"C:\\doc.lxd\")";

    EXPECT_EQ(InsertTknCode(text), kTknCodeDone);

    EXPECT_EQ(m_fakes.lines(visualCpp.editor),
              (std::vector<std::string>{"InitTkn( 1 );",
                                        "AddTknParm( 0, eParmStringAnsi, 0x0000, (PARAMETER)\"C:\\\\doc.lxd\" );",
                                        "SendTkn( LX_FileOpen );", "FreeTkn( );"}));
}

TEST_F(TokenTypingTest, AnEditorClosedWhileTypingStopsTheTypingWithTheNotRunningBox)
{
    DevEnv borland = m_fakes.openBorlandCpp();
    g_compiler = kCompilerBorland;
    g_linesBeforeClosing = 2;
    g_closeWhenDone = borland.top;
    char text[] = "Lexaro.US.TableCreate(3,3)";
    BoxCatcher boxes;

    EXPECT_EQ(InsertTknCode(text), kTknCodeDone);

    EXPECT_EQ(boxes.boxes(),
              (std::vector<CaughtBox>{{"Insert Token Information",
                                       "Either the compiler you chose is not running or\nan edit window in the "
                                       "compiler is not displayed!"}}));
}

}

namespace {

TEST(FakeEditors, TwoSetsSideBySideEachRecordTheirOwnWindows)
{
    FakeEditors first;
    FakeEditors second;
    DevEnv delphi = first.openDelphi();
    DevEnv visualCpp = second.openVisualCpp();
    ForgetEditWindows();
    g_compiler = kCompilerDelphi;

    ASSERT_TRUE(TypeLine("x"));
    first.sync();

    EXPECT_EQ(first.lines(delphi.editor), std::vector<std::string>{"x"});
    EXPECT_TRUE(second.log(delphi.editor).empty());
    EXPECT_TRUE(second.log(visualCpp.editor).empty());
    ForgetEditWindows();
}

}
