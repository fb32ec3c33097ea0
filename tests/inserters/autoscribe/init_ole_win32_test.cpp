/*
 * Presses the handler behind button A for each target and compares three results: the dialogs that
 * opened, the lines that were typed and the message boxes that followed. OnInitOleButton does not
 * return until its dialogs are done, so Press answers them from a DialogWatch callback while the
 * call runs. Lines pass through the global g_typeLine, which is either RecordLine or the real
 * TypeCommand. Press copies g_lines but does not clear it, so a test that presses more than once
 * has to clear it or know that it is still empty.
 */
#include "autoscribe_fixture.h"

#include "inserters/autoscribe/autoscribe_state.h"
#include "inserters/autoscribe/init_ole.h"
#include "inserters/autoscribe/resource.h"
#include "inserters/autoscribe/typer.h"
#include "tests/support/box_catcher.h"
#include "tests/support/dialog_watch.h"
#include "tests/support/fake_editors.h"
#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

namespace {
std::vector<std::string> g_lines;
size_t g_failAtLine = 0;  // 1-based; 0 never

// A refused line is not recorded, so the count stays put and a further call would be refused as
// well. With g_failAtLine at 2 the first call finds 0 + 1 and keeps its line, and the second finds
// 1 + 1 and returns FALSE. A value of 0 cannot match, because the sum starts at 1.
BOOL RecordLine(const char* text, BOOL translate)
{
    // These lines are already written in the target's own language, so they have to reach the
    // typer with translation off.
    EXPECT_FALSE(translate);
    if (g_lines.size() + 1 == g_failAtLine)
        return FALSE;
    g_lines.push_back(text);
    return TRUE;
}

struct Outcome
{
    std::vector<std::string> dialogs;  // captions, in the order they opened
    std::vector<std::string> lines;
    std::vector<CaughtBox> boxes;
};

class InitOleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // With Debug Mode at zero no debug boxes mix with the expected ones; the tests compare the
        // whole list of boxes.
        m_registry.setValue(HKEY_LOCAL_MACHINE, "Software\\Brindle\\OLE Code Generator", "Debug Mode", REG_BINARY,
                            {0, 0, 0, 0});
        BindStringCopies();
        g_lines.clear();
        g_failAtLine = 0;
    }
    void TearDown() override
    {
        // The writer and the target are globals that outlive the fixture. A test that types
        // through the real typer sets no writer itself and would otherwise inherit RecordLine.
        g_typeLine = TypeCommand;
        SelectTarget(Target::VisualBasic);
    }

    // Presses button A with the boxes given checked in IDD_INIT_OLE (OK, or
    // Cancel when cancel is set) and OK in every placement dialog.
    Outcome Press(std::vector<int> checked, bool cancel = false)
    {
        Outcome run;
        BoxCatcher boxes;
        DialogWatch watch(nullptr, [&](HWND dialog) {
            // The text of a standard message box is a control with id 0xFFFF, which tells such a
            // box from the program's own dialogs.
            if (GetDlgItem(dialog, 0xFFFF) != nullptr)
                return;  // a message box: the catcher's
            // A dialog activated again after a box it showed counts once.
            if (run.dialogs.empty() || run.dialogs.back() != WindowText(dialog))
                run.dialogs.push_back(WindowText(dialog));
            // The callback does not tell one dialog from another: the same ids are checked, and
            // the same button pressed, in whichever dialog is activated.
            for (int id : checked)
                CheckDlgButton(dialog, id, BST_CHECKED);
            // Posted rather than sent, so the dialog's message loop handles the button after this
            // callback has returned.
            PostMessageA(dialog, WM_COMMAND, cancel ? IDCANCEL : IDOK, 0);
        });
        // The handler must leave this flag set however the run ends; the check after the call
        // covers cancelled and failed runs too.
        bInserterActive = TRUE;
        OnInitOleButton(0, 0, 0, 0, 0, 0);
        EXPECT_TRUE(bInserterActive);
        run.lines = g_lines;
        run.boxes = boxes.boxes();
        return run;
    }

    RegistryFixture m_registry;
    FakeEditors m_fakes;
};

const char kChoose[] = "Initialize OLE Variables";
const char kDeclare[] = "OLE Automation Variable Declaration";
const char kInitialise[] = "OLE Automation Variable Initialization";

// Lines come out in the fixed order Lexaro, Vizmora, Tabulon, whatever the order of the checked
// ids: the Ledgerine row checks them in reverse and still expects objLX first. Tabulon as a target
// has no declaration step, so two applications give two lines there, not four, and the declaration
// dialog does not open.
TEST_F(InitOleTest, TypesOneLinePerApplicationAtEachPlaceInTheTargetsForm)
{
    const struct
    {
        Target target;
        std::vector<int> checked;
        std::vector<std::string> dialogs;
        std::vector<std::string> lines;
    } kCases[] = {
        {Target::VisualBasic,
         {IDC_INIT_LEXARO, IDC_INIT_TABULON},
         {kChoose, kDeclare, kInitialise},
         {"Dim objLX As Variant", "Dim objTB As Variant", "Set objLX = CreateObject ( \"Lexaro.Runetalk\")",
          "Set objTB = CreateObject ( \"Tabulon.Runetalk\")"}},
        {Target::Excel,
         {IDC_INIT_VIZMORA},
         {kChoose, kDeclare, kInitialise},
         {"Dim objVZ As Variant", "Set objVZ = CreateObject ( \"Vizmora.Runetalk\")"}},
        {Target::Ledgerine,
         {IDC_INIT_TABULON, IDC_INIT_VIZMORA, IDC_INIT_LEXARO},
         {kChoose, kDeclare, kInitialise},
         {"var objLX OleAuto endVar", "var objVZ OleAuto endVar", "var objTB OleAuto endVar",
          "objLX.Open(\"Lexaro.Runetalk\")", "objVZ.Open(\"Vizmora.Runetalk\")", "objTB.Open(\"Tabulon.Runetalk\")"}},
        {Target::Tabulon,
         {IDC_INIT_LEXARO, IDC_INIT_VIZMORA},
         {kChoose, kInitialise},
         {"{Assign objLX, CreateObject(\"Lexaro.Runetalk\")}", "{Assign objVZ, CreateObject(\"Vizmora.Runetalk\")}"}},
    };
    // All four editors have to be open before the loop, because a target that is not running ends
    // the run with an error box and no lines.
    m_fakes.openVisualBasic();
    m_fakes.openExcel();
    m_fakes.openLedgerine();
    m_fakes.openTabulon();
    g_typeLine = RecordLine;
    for (const auto& row : kCases) {
        SCOPED_TRACE(static_cast<int>(row.target));
        SelectTarget(row.target);
        // Without this the Excel row would still begin with the four lines of the Visual Basic
        // row.
        g_lines.clear();
        Outcome run = Press(row.checked);
        EXPECT_EQ(run.dialogs, row.dialogs);
        EXPECT_EQ(run.lines, row.lines);
        EXPECT_TRUE(run.boxes.empty());
    }
}

TEST_F(InitOleTest, DelphiIsRemindedOfOleautoAfterItsLines)
{
    m_fakes.openDelphi();
    g_typeLine = RecordLine;
    SelectTarget(Target::Delphi);
    Outcome run = Press({IDC_INIT_VIZMORA});
    EXPECT_EQ(run.lines, (std::vector<std::string>{"Var objVZ : Variant;",
                                                   "objVZ := CreateOleObject( 'Vizmora.Runetalk');"}));
    EXPECT_EQ(run.boxes, (std::vector<CaughtBox>{{"OLE Code Inserter for Delphi",
                                                  "Remember to add OLEAUTO to your Uses statement for this project!"}}));
}

// Cancel is honoured before the choice is looked at: a checked box followed by Cancel gives no
// message, while OK with nothing checked gives one. Neither run gets as far as a placement dialog.
TEST_F(InitOleTest, CancelDoesNothingAndAnEmptyChoiceSaysSo)
{
    m_fakes.openVisualBasic();
    g_typeLine = RecordLine;
    SelectTarget(Target::VisualBasic);
    Outcome cancelled = Press({IDC_INIT_LEXARO}, true);
    EXPECT_EQ(cancelled.dialogs, (std::vector<std::string>{kChoose}));
    EXPECT_TRUE(cancelled.lines.empty());
    EXPECT_TRUE(cancelled.boxes.empty());

    Outcome empty = Press({});
    EXPECT_EQ(empty.dialogs, (std::vector<std::string>{kChoose}));
    EXPECT_TRUE(empty.lines.empty());
    EXPECT_EQ(empty.boxes, (std::vector<CaughtBox>{
                               {"OLE Code Inserter", "Nothing to do! No variables selected for Initialization"}}));
}

TEST_F(InitOleTest, AGoneTargetStopsTheRemainingSteps)
{
    // No editor has been opened here. The declaration dialog is still expected, so the target is
    // found missing only after that dialog is answered and before a line is typed.
    g_typeLine = RecordLine;
    SelectTarget(Target::Excel);
    Outcome gone = Press({IDC_INIT_LEXARO});
    EXPECT_EQ(gone.dialogs, (std::vector<std::string>{kChoose, kDeclare}));
    EXPECT_TRUE(gone.lines.empty());
    EXPECT_EQ(gone.boxes, (std::vector<CaughtBox>{{"OLE Code Inserter", "Error: Excel is no longer running"}}));

    // The target closes while the declarations are typed: no initialisation
    // step follows, and Delphi's reminder is not shown.
    m_fakes.openDelphi();
    SelectTarget(Target::Delphi);
    // Two applications are chosen, so the second declaration, objTB, is the refused one and only
    // objLX is kept. The empty box list shows that the handler adds no message of its own when the
    // writer returns FALSE.
    g_failAtLine = 2;
    Outcome stopped = Press({IDC_INIT_LEXARO, IDC_INIT_TABULON});
    EXPECT_EQ(stopped.dialogs, (std::vector<std::string>{kChoose, kDeclare}));
    EXPECT_EQ(stopped.lines, (std::vector<std::string>{"Var objLX : Variant;"}));
    EXPECT_TRUE(stopped.boxes.empty());
}

// RecordLine is not installed here, so the lines go through TypeCommand into the fake editor and
// are read back from its window instead of from g_lines.
TEST_F(InitOleTest, TheLinesReachTheEditorThroughTheTyper)
{
    DevEnv basic = m_fakes.openVisualBasic();
    SelectTarget(Target::VisualBasic);
    Outcome run = Press({IDC_INIT_LEXARO, IDC_INIT_TABULON});
    m_fakes.sync();
    EXPECT_EQ(m_fakes.lines(basic.editor),
              (std::vector<std::string>{"Dim objLX As Variant", "Dim objTB As Variant",
                                        "Set objLX = CreateObject ( \"Lexaro.Runetalk\")",
                                        "Set objTB = CreateObject ( \"Tabulon.Runetalk\")"}));
}
}
