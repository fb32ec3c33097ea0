#include "autoscribe_fixture.h"

#include "inserters/autoscribe/autoscribe_state.h"
#include "inserters/autoscribe/typer.h"
#include "tests/support/box_catcher.h"
#include "tests/support/fake_editors.h"
#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {
class TyperTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (VkKeyScanA('a') != 0x41)
            GTEST_SKIP() << "the keyboard layout is not US";
        m_registry.setValue(HKEY_LOCAL_MACHINE, "Software\\Brindle\\OLE Code Generator", "Debug Mode", REG_BINARY,
                            {0, 0, 0, 0});
        BindStringCopies();
    }
    void TearDown() override { SelectTarget(Target::VisualBasic); }

    // What the window received, one readable line per key, character or
    // mouse message: delivery, message, wParam, and "up" for key-up bits.
    // Enter's posted key-down may be handled before or after its sent key-up,
    // so Enter's messages are listed last, the key-down first.
    std::vector<std::string> Received(HWND window)
    {
        m_fakes.sync();
        std::vector<std::string> lines;
        for (const KeyMessage& m : m_fakes.log(window)) {
            const char* name = m.message == WM_KEYDOWN     ? "KEYDOWN"
                               : m.message == WM_KEYUP     ? "KEYUP"
                               : m.message == WM_CHAR      ? "CHAR"
                               : m.message == WM_LBUTTONDOWN ? "LBUTTONDOWN"
                               : m.message == WM_LBUTTONUP ? "LBUTTONUP"
                                                           : nullptr;
            if (name == nullptr)
                continue;
            char line[80];
            bool mouse = m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONUP;
            snprintf(line, sizeof line, "%s %s %02X%s%s", m.delivery == Delivery::Posted ? "posted" : "sent", name,
                     static_cast<unsigned>(m.wParam),
                     mouse ? (m.lParam == 0x00010001 ? " at 1,1" : " elsewhere") : "",
                     !mouse && (static_cast<DWORD>(m.lParam) & 0xC000FFFF) == 0xC0000001 ? " up" : "");
            lines.push_back(line);
        }
        auto enter = std::stable_partition(lines.begin(), lines.end(),
                                           [](const std::string& line) { return line.find(" 0D") == std::string::npos; });
        std::sort(enter, lines.end(), [](const std::string& a, const std::string& b) {
            return a.find("KEYDOWN") != std::string::npos && b.find("KEYDOWN") == std::string::npos;
        });
        return lines;
    }

    RegistryFixture m_registry;
    FakeEditors m_fakes;
};

TEST_F(TyperTest, FindsEachTargetsEditorAndQuote)
{
    DevEnv delphi = m_fakes.openDelphi();
    DevEnv basic = m_fakes.openVisualBasic();
    DevEnv tabulon = m_fakes.openTabulon();
    DevEnv excel = m_fakes.openExcel({"Debug - ", "Debug - Module1"});
    DevEnv ledgerine = m_fakes.openLedgerine();
    const struct
    {
        Target target;
        DevEnv ide;
        char quote;
    } kCases[] = {
        {Target::Delphi, delphi, '\''},     {Target::VisualBasic, basic, '"'},  {Target::Tabulon, tabulon, '"'},
        {Target::Excel, excel, '"'},        {Target::Ledgerine, ledgerine, '"'},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(static_cast<int>(row.target));
        SelectTarget(row.target);
        HWND top = nullptr;
        HWND editor = nullptr;
        char quote = 0;
        ASSERT_TRUE(FindTargetEditor(&top, &editor, &quote));
        EXPECT_EQ(top, row.ide.top);
        EXPECT_EQ(editor, row.ide.editor);
        EXPECT_EQ(quote, row.quote);
    }
    // The Excel sheet titled "Debug - Module1" was taken, the "Debug - " one skipped.
    EXPECT_EQ(excel.editor, excel.others[2]);
}

TEST_F(TyperTest, FindsNoEditorWhereTheLayoutLacksOne)
{
    DevEnv excel = m_fakes.openExcel({"Debug - "});
    DevEnv tabulon = m_fakes.openTabulon();
    m_fakes.close(tabulon.editor);
    DevEnv delphi = m_fakes.openDelphi();
    m_fakes.close(delphi.top);
    for (Target target : {Target::Excel, Target::Tabulon, Target::Delphi, Target::VisualBasic, Target::Ledgerine}) {
        SelectTarget(target);
        HWND top;
        HWND editor;
        char quote;
        EXPECT_FALSE(FindTargetEditor(&top, &editor, &quote)) << static_cast<int>(target);
    }
}

TEST_F(TyperTest, VisualBasicGetsKeyDownCharacterKeyUpPerCharacterThenEnter)
{
    DevEnv basic = m_fakes.openVisualBasic();
    SelectTarget(Target::VisualBasic);
    EXPECT_TRUE(TypeCommand("Ab", FALSE));
    EXPECT_EQ(Received(basic.editor), (std::vector<std::string>{
                                          "sent KEYDOWN 41", "sent CHAR 41", "sent KEYUP 41 up",
                                          "sent KEYDOWN 42", "sent CHAR 62", "sent KEYUP 42 up",
                                          "posted KEYDOWN 0D", "sent KEYUP 0D up"}));
    EXPECT_EQ(m_fakes.focus(), basic.editor);
    EXPECT_EQ(GetForegroundWindow(), basic.top);
}

TEST_F(TyperTest, LedgerineGetsCharactersOnlyAndASentEnter)
{
    DevEnv ledgerine = m_fakes.openLedgerine();
    SelectTarget(Target::Ledgerine);
    // Printable means from the blank to '~'.
    EXPECT_TRUE(TypeCommand("a\tB\n\xE9 ~\x7F", FALSE));
    EXPECT_EQ(Received(ledgerine.editor),
              (std::vector<std::string>{"sent CHAR 61", "sent CHAR 42", "sent CHAR 20", "sent CHAR 7E",
                                        "sent KEYDOWN 0D", "sent KEYUP 0D up"}));
    EXPECT_EQ(m_fakes.lines(ledgerine.editor), (std::vector<std::string>{"aB ~"}));
}

TEST_F(TyperTest, TabulonsInputLineIsClickedAndItsKeysCarryTheCharacter)
{
    DevEnv tabulon = m_fakes.openTabulon();
    SelectTarget(Target::Tabulon);
    EXPECT_TRUE(TypeCommand("a(", FALSE));
    EXPECT_EQ(Received(tabulon.editor), (std::vector<std::string>{
                                            "sent LBUTTONDOWN 01 at 1,1", "sent LBUTTONUP 01 at 1,1",
                                            "sent KEYDOWN 61", "sent CHAR 61", "sent KEYUP 61 up",
                                            "sent KEYDOWN 28", "sent CHAR 28", "sent KEYUP 28 up",
                                            "posted KEYDOWN 0D", "sent KEYUP 0D up"}));
}

TEST_F(TyperTest, DelphisEditorControlGetsTheKeysOfLettersAndPunctuation)
{
    DevEnv delphi = m_fakes.openDelphi();
    SelectTarget(Target::Delphi);
    EXPECT_TRUE(TypeCommand("Z;", FALSE));
    EXPECT_EQ(Received(delphi.editor), (std::vector<std::string>{
                                           "sent KEYDOWN 5A", "sent CHAR 5A", "sent KEYUP 5A up",
                                           "sent KEYDOWN BA", "sent CHAR 3B", "sent KEYUP BA up",
                                           "posted KEYDOWN 0D", "sent KEYUP 0D up"}));
    EXPECT_EQ(m_fakes.focus(), delphi.editor);
}

TEST_F(TyperTest, TranslatedCommandsAreTypedAsStatementsAndDeclinedOnesNotAtAll)
{
    DevEnv basic = m_fakes.openVisualBasic();
    SelectTarget(Target::VisualBasic);
    EXPECT_TRUE(TypeCommand("Lexaro.US.MarginLeft(Left: 1p)", TRUE));
    EXPECT_TRUE(TypeCommand("Lexaro.US.Application(Visible: 1)", TRUE));
    EXPECT_TRUE(TypeCommand("Lexaro.US.Type(Text: \"%s %d\")", TRUE));
    // A recorded character the key path cannot type keeps its mark.
    EXPECT_TRUE(TypeCommand("Lexaro.US.Type(Text: \"~~65~~\")", TRUE));
    m_fakes.sync();
    EXPECT_EQ(m_fakes.lines(basic.editor), (std::vector<std::string>{"objLX.MarginLeft 16  ", "objLX.Type \"%s %d\"",
                                                                      "objLX.Type \"~~65~~\""}));
}

TEST_F(TyperTest, CapsLockIsSwitchedOffForTheLineAndOnAgainAfterIt)
{
    DevEnv basic = m_fakes.openVisualBasic();
    SelectTarget(Target::VisualBasic);
    BYTE keys[256];
    GetKeyboardState(keys);
    BYTE saved = keys[VK_CAPITAL];

    EXPECT_TRUE(TypeCommand("a", FALSE));
    m_fakes.sync();
    std::vector<InjectedKey> off = m_fakes.injectedKeys();
    ASSERT_EQ(off.size(), 1u);
    EXPECT_EQ(off[0].vk, static_cast<DWORD>(VK_MENU));
    EXPECT_TRUE(off[0].up);

    m_fakes.clear();
    keys[VK_CAPITAL] = 0x01;
    SetKeyboardState(keys);
    EXPECT_TRUE(TypeCommand("a", FALSE));
    m_fakes.sync();
    keys[VK_CAPITAL] = saved;
    SetKeyboardState(keys);
    std::vector<std::pair<DWORD, bool>> on;
    for (const InjectedKey& key : m_fakes.injectedKeys())
        on.emplace_back(key.vk, key.up);
    EXPECT_EQ(on, (std::vector<std::pair<DWORD, bool>>{
                      {VK_MENU, true}, {VK_CAPITAL, false}, {VK_CAPITAL, true}, {VK_CAPITAL, false}, {VK_CAPITAL, true}}));
}

TEST_F(TyperTest, AMinimisedTargetIsShownMaximised)
{
    DevEnv basic = m_fakes.openVisualBasic();
    m_fakes.run([&] { ShowWindow(basic.top, SW_MINIMIZE); });
    SelectTarget(Target::VisualBasic);
    EXPECT_TRUE(TypeCommand("a", FALSE));
    EXPECT_TRUE(IsZoomed(basic.top));
}

TEST_F(TyperTest, AGoneTargetGetsItsMessageAndNothingIsTyped)
{
    const struct
    {
        Target target;
        const char* message;
    } kCases[] = {
        {Target::Delphi, "Error: Delphi is no longer running"},
        {Target::VisualBasic, "Error: Visual Basic is no longer running ( or the Code window has been closed )."},
        {Target::Excel, "Error: Excel is no longer running"},
        {Target::Tabulon, "Error: Tabulon is no longer running"},
        {Target::Ledgerine, "Error: Ledgerine is no longer running( or the Script window has been  closed )"},
    };
    for (const auto& row : kCases) {
        SelectTarget(row.target);
        BoxCatcher boxes;
        EXPECT_FALSE(TypeCommand("a", FALSE));
        EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"OLE Code Inserter", row.message}}));
    }
    EXPECT_TRUE(m_fakes.injectedKeys().empty());
}

TEST_F(TyperTest, TabulonWithoutItsInputLineIsGone)
{
    DevEnv tabulon = m_fakes.openTabulon();
    m_fakes.close(tabulon.editor);
    SelectTarget(Target::Tabulon);
    BoxCatcher boxes;
    EXPECT_FALSE(TypeCommand("a", FALSE));
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"OLE Code Inserter", "Error: Tabulon is no longer running"}}));
    EXPECT_TRUE(Received(tabulon.top).empty());
}
}
