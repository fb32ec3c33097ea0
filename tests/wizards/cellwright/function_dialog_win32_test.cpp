// The custom-function dialog shown for Add and for Edit: its start state,
// the prototype line, the modifier list of pure and impure functions, the
// parameters stepped through with the up-down, and OK.
#include "tests/wizards/cellwright/wizard_fixture.h"

#include "tests/wizards/cellwright/function_fixture.h"

using namespace cellwright;

namespace {

using Texts = std::vector<std::string>;

// Opens the dialog with BeginModal instead of a blocking call, so a test can act and look while it
// is open, and end it with EndModal before another showing. The mode and index are set on the
// wizard first, because the dialog takes its start state from them when it is shown.
class FunctionDialogTest : public WizardTest
{
protected:
    void OpenAdd()
    {
        wizard.EditMode = false;
        dialog.BeginModal();
    }
    void OpenEdit(int index)
    {
        wizard.EditMode = true;
        wizard.EditIndex = index;
        dialog.BeginModal();
    }
    // Stores a parameter at the current position as the user does.
    void AddParam(const std::string& type, const std::string& name)
    {
        // Type and name must both be in place before the click, since Add ignores a parameter that
        // lacks either. After it the position has moved on by one, so calls in a row append.
        dialog.cbParamType.ChooseItem(dialog.cbParamType.IndexOf(type));
        dialog.eParamName.SetText(name);
        dialog.spdbtnAdd.Click();
    }
    // A function of the wizard's list, with the list line the dialog edits.
    void AddToWizard(std::unique_ptr<TTBWFunction> function)
    {
        // The line and the record must get the same index, because EditIndex stands for both. The
        // name is read before the move, which leaves the pointer null.
        wizard.lbFunctionList.Add(function->Name);
        wizard.Functions.push_back(std::move(function));
    }
    std::vector<std::string> ParamNames() const
    {
        std::vector<std::string> names;
        for (const auto& param : dialog.Func->Params)
            names.push_back(param->Name);
        return names;
    }
};

TEST_F(FunctionDialogTest, ControlsCarryTheirTextsWithoutStrayMnemonics)
{
    const std::pair<const forms::TControl*, const char*> texts[] = {
        {&dialog.grpFunctionType, "Function Type "},
        {&dialog.rPure, "Pure"},
        {&dialog.rImpure, "Impure"},
        {&dialog.lblModifier, "Modifier:"},
        {&dialog.lblRetVal, "Return Value:"},
        {&dialog.lblFunctionName, "Function Name:"},
        {&dialog.grpParameter, "Parameter"},
        {&dialog.lblParamNum, "Number:"},
        {&dialog.lblParamType, "Type:"},
        {&dialog.lblParamName, "Name:"},
        {&dialog.btnOK, "Close"},
    };
    for (const auto& [control, text] : texts)
        EXPECT_EQ(control->Text(), text);
}

TEST_F(FunctionDialogTest, AddStartsWithVoidNoModifierAndTheEmptySlot)
{
    OpenAdd();
    EXPECT_EQ(dialog.Caption(), "Custom Function Information");
    EXPECT_EQ(dialog.cbRetVal.Text(), "void");
    EXPECT_EQ(dialog.cbModifier.ItemIndex(), -1);
    EXPECT_EQ(dialog.cbParamType.ItemIndex(), -1);
    EXPECT_EQ(dialog.ParamNum.Text(), "1");
    EXPECT_EQ(dialog.UpDown1.Max(), 1);
    EXPECT_FALSE(dialog.spdbtnDel.Enabled());
    // The empty modifier leaves two blanks after PURE, and the empty name leaves the return type's
    // blank right before the bracket.
    EXPECT_EQ(dialog.lPrototype.Caption(), "PURE  void (  );");
    EXPECT_TRUE(dialog.Func->Params.empty());
    // The name box takes 80 characters; the 81st key is dropped.
    for (int key = 0; key < 81; ++key)
        dialog.eFunctionName.TypeKey('f');
    EXPECT_EQ(dialog.eFunctionName.Text(), std::string(80, 'f'));
}

TEST_F(FunctionDialogTest, ThePrototypeLineFollowsEveryChange)
{
    OpenAdd();
    dialog.eFunctionName.SetText("Calc");
    EXPECT_EQ(dialog.lPrototype.Caption(), "PURE  void Calc(  );");
    dialog.cbModifier.ChooseItem(0);
    dialog.cbRetVal.ChooseItem(dialog.cbRetVal.IndexOf("double"));
    EXPECT_EQ(dialog.lPrototype.Caption(), "PURE Macro double Calc(  );");
    AddParam("double", "x");
    AddParam("int", "n");
    EXPECT_EQ(dialog.lPrototype.Caption(), "PURE Macro double Calc( double x, int n );");
    dialog.rImpure.Click();
    EXPECT_EQ(dialog.lPrototype.Caption(), "IMPURE Macro double Calc( double x, int n );");
}

// Macro is the one modifier found in both lists, so it alone survives a switch. SyncUI, item 2 of
// the impure list, has no place in the pure one and leaves nothing selected.
TEST_F(FunctionDialogTest, SwitchingPureAndImpureRefillsTheModifiersAndKeepsOnlyMacro)
{
    OpenAdd();
    EXPECT_EQ(dialog.cbModifier.Items(), (Texts{"Macro"}));
    dialog.rImpure.Click();
    EXPECT_EQ(dialog.cbModifier.Items(), (Texts{"Macro", "MsgLoop", "SyncUI"}));
    // Refilling the list must not select an item when none was selected before.
    EXPECT_EQ(dialog.cbModifier.ItemIndex(), -1);
    dialog.cbModifier.ChooseItem(0);
    dialog.rPure.Click();
    EXPECT_EQ(dialog.cbModifier.Items(), (Texts{"Macro"}));
    EXPECT_EQ(dialog.cbModifier.Text(), "Macro");
    dialog.rImpure.Click();
    EXPECT_EQ(dialog.cbModifier.Text(), "Macro");
    dialog.cbModifier.ChooseItem(2);
    dialog.rPure.Click();
    EXPECT_EQ(dialog.cbModifier.ItemIndex(), -1);
}

TEST_F(FunctionDialogTest, AddOnAStoredParameterReplacesItAndMovesOn)
{
    OpenAdd();
    AddParam("double", "x");
    AddParam("int", "n");
    // With two parameters stored the range runs to 3, one past the last, and that position is the
    // empty slot where the next one is entered. Delete is disabled there because nothing is stored
    // under it.
    EXPECT_EQ(dialog.UpDown1.Position(), 3);
    EXPECT_EQ(dialog.UpDown1.Max(), 3);
    EXPECT_EQ(dialog.eParamName.Text(), "");
    EXPECT_FALSE(dialog.spdbtnDel.Enabled());
    // Two steps down lead from the empty slot at 3 to the first parameter, and its values are
    // loaded into the boxes.
    dialog.UpDown1.ClickArrow(false);
    dialog.UpDown1.ClickArrow(false);
    EXPECT_EQ(dialog.eParamName.Text(), "x");
    EXPECT_EQ(dialog.cbParamType.Text(), "double");
    EXPECT_TRUE(dialog.spdbtnDel.Enabled());
    // At position 1 Add overwrites x instead of inserting: the count stays at two, the number
    // stays 1, and the dialog moves to position 2 and loads n.
    AddParam("LPSTR", "y");
    EXPECT_EQ(ParamNames(), (Texts{"y", "n"}));
    EXPECT_EQ(dialog.Func->Params[0]->Type, "LPSTR");
    EXPECT_EQ(dialog.Func->Params[0]->Number, 1);
    EXPECT_EQ(dialog.UpDown1.Position(), 2);
    EXPECT_EQ(dialog.eParamName.Text(), "n");
}

TEST_F(FunctionDialogTest, AddWithoutANameOrATypeDoesNothing)
{
    OpenAdd();
    // The first click has a name but no type, the second a type but no name.
    dialog.eParamName.SetText("x");
    dialog.spdbtnAdd.Click();
    dialog.cbParamType.ChooseItem(0);
    dialog.eParamName.SetText("");
    dialog.spdbtnAdd.Click();
    EXPECT_TRUE(dialog.Func->Params.empty());
    EXPECT_EQ(dialog.UpDown1.Position(), 1);
}

TEST_F(FunctionDialogTest, DeletingTheOnlyParameterLeavesTheEmptySlot)
{
    OpenAdd();
    // The entry <Empty> is stored as a type like the others; it does not stand for a missing
    // parameter.
    AddParam("<Empty>", "x");
    EXPECT_EQ(dialog.Func->Params[0]->Type, "<Empty>");
    dialog.UpDown1.ClickArrow(false);
    dialog.spdbtnDel.Click();
    EXPECT_TRUE(dialog.Func->Params.empty());
    // The position stays at 1 instead of stepping back to 0, as the empty slot is now the first.
    EXPECT_EQ(dialog.UpDown1.Position(), 1);
    EXPECT_EQ(dialog.UpDown1.Max(), 1);
    EXPECT_EQ(dialog.eParamName.Text(), "");
    EXPECT_EQ(dialog.cbParamType.ItemIndex(), -1);
    EXPECT_FALSE(dialog.spdbtnDel.Enabled());
}

TEST_F(FunctionDialogTest, DeleteRemovesTheParameterAtThePositionAndStepsBack)
{
    OpenAdd();
    for (const char* name : {"a", "b", "c"})
        AddParam("int", name);
    // Three adds leave the position at 4, so one step down reaches c. After the delete the
    // position is 2, showing b, and the maximum falls from 4 to 3, the two parameters left plus
    // the empty slot.
    dialog.UpDown1.ClickArrow(false);
    dialog.spdbtnDel.Click();
    EXPECT_EQ(ParamNames(), (Texts{"a", "b"}));
    EXPECT_EQ(dialog.UpDown1.Position(), 2);
    EXPECT_EQ(dialog.eParamName.Text(), "b");
    EXPECT_TRUE(dialog.spdbtnDel.Enabled());
    EXPECT_EQ(dialog.UpDown1.Max(), 3);
}

TEST_F(FunctionDialogTest, DeleteLeftEnabledByAnEarlierShowingRemovesNothing)
{
    AddToWizard(MakeFunction("Two", false, "", "int", {{"int", "a"}, {"int", "b"}}));
    OpenEdit(0);
    EXPECT_TRUE(dialog.spdbtnDel.Enabled());
    dialog.EndModal();
    OpenAdd();
    EXPECT_FALSE(dialog.spdbtnDel.Enabled());
    // Calls the handler directly, past the disabled button, so the handler itself has to find that
    // nothing is stored at the position. It is tried with no parameters, then at the empty slot
    // behind x, which must not be taken for x.
    dialog.spdbtnDelClick();
    AddParam("int", "x");
    dialog.spdbtnDelClick();
    EXPECT_EQ(ParamNames(), (Texts{"x"}));
    EXPECT_EQ(dialog.UpDown1.Position(), 2);
}

TEST_F(FunctionDialogTest, EditingAFunctionWithoutParametersStartsAtTheEmptySlot)
{
    AddToWizard(MakeFunction("Two", false, "", "int", {{"int", "a"}, {"int", "b"}}));
    AddToWizard(MakeFunction("None", true, "", "int"));
    OpenEdit(0);
    // Leaves the up-down at 3, the empty slot of the first function. The next showing must bring
    // both position and maximum back to 1, or the new parameter would be entered at a place the
    // second function does not have.
    dialog.UpDown1.ClickArrow(true);
    dialog.UpDown1.ClickArrow(true);
    EXPECT_EQ(dialog.UpDown1.Position(), 3);
    dialog.EndModal();
    OpenEdit(1);
    EXPECT_EQ(dialog.UpDown1.Position(), 1);
    EXPECT_EQ(dialog.UpDown1.Max(), 1);
    EXPECT_EQ(dialog.eParamName.Text(), "");
    EXPECT_EQ(dialog.cbParamType.ItemIndex(), -1);
    AddParam("double", "v");
    EXPECT_EQ(ParamNames(), (Texts{"v"}));
    // The function shown earlier keeps its own two parameters; the add reaches only the one now
    // open.
    EXPECT_EQ(wizard.Functions[0]->Params.size(), 2u);
}

TEST_F(FunctionDialogTest, EditShowsTheRecordAndOKReplacesItsLineInPlace)
{
    auto sum = MakeFunction("Sum", true, "SyncUI", "double", {{"double", "a"}});
    // MakeFunction sets only the texts, so the list indexes are set here to agree with them: 1 is
    // double among the return types, 2 is SyncUI among the impure modifiers.
    sum->ReturnTypeIndex = 1;
    sum->ModifierIndex = 2;
    sum->Params[0]->TypeIndex = 0;
    AddToWizard(MakeFunction("First", false, "", "int"));
    AddToWizard(std::move(sum));
    AddToWizard(MakeFunction("Last", false, "", "int"));
    OpenEdit(1);
    EXPECT_TRUE(dialog.rImpure.Checked());
    EXPECT_EQ(dialog.eFunctionName.Text(), "Sum");
    EXPECT_EQ(dialog.cbRetVal.Text(), "double");
    EXPECT_EQ(dialog.cbModifier.Text(), "SyncUI");
    EXPECT_EQ(dialog.eParamName.Text(), "a");
    EXPECT_EQ(dialog.UpDown1.Max(), 2);
    EXPECT_EQ(dialog.lPrototype.Caption(), "IMPURE SyncUI double Sum( double a );");
    dialog.eFunctionName.SetText("Total");
    // Switching to pure drops SyncUI, so OK has to store an empty modifier and index -1 and not
    // the values the record came with.
    dialog.rPure.Click();
    dialog.btnOK.Click();
    // The result is mrCancel even after OK, so what was saved shows in the list line and the
    // record, not in the modal result.
    EXPECT_EQ(dialog.EndModal(), forms::mrCancel);
    EXPECT_EQ(wizard.lbFunctionList.Items(), (Texts{"First", "Total", "Last"}));
    EXPECT_EQ(wizard.lbFunctionList.ItemIndex(), 1);
    const TTBWFunction& stored = *wizard.Functions[1];
    EXPECT_EQ(stored.Name, "Total");
    EXPECT_EQ(stored.Impure, FALSE);
    EXPECT_EQ(stored.Modifier, "");
    EXPECT_EQ(stored.ModifierIndex, -1);
    EXPECT_EQ(stored.ReturnType, "double");
    EXPECT_EQ(stored.ReturnTypeIndex, 1);
}

TEST_F(FunctionDialogTest, OKWithoutANameKeepsTheDialogOpenAndTheRecordItsName)
{
    AddToWizard(MakeFunction("Sum", false, "", "int"));
    OpenEdit(0);
    dialog.eFunctionName.SetText("");
    dialog.btnOK.Click();
    EXPECT_EQ(ui.BoxTexts(), (Texts{"You must include a function name!"}));
    // mrNone means that the dialog has not been ended. The record must keep its old name until a
    // valid one is accepted.
    EXPECT_EQ(dialog.ModalResult(), forms::mrNone);
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(wizard.Functions[0]->Name, "Sum");
}

TEST_F(FunctionDialogTest, AFunctionAddedWithOKJoinsTheListSelectedAndOneClosedWithoutItDoesNot)
{
    // Goes straight to the page with the function list, as the project's name and path play no
    // part here.
    wizard.nbWizard.SetPageIndex(3);
    // The handler is set before the click, because it runs while the click is still being handled.
    // It closes the dialog without OK, so the typed name must reach neither the list nor the
    // records.
    ui.WhenShown("frmFunctionInfo", [this](forms::TForm&) {
        dialog.eFunctionName.SetText("Dropped");
        dialog.Close();
    });
    wizard.btnAddFunction.Click();
    AddFunction("Kept");
    EXPECT_EQ(wizard.lbFunctionList.Items(), (Texts{"Kept"}));
    EXPECT_EQ(wizard.lbFunctionList.ItemIndex(), 0);
    ASSERT_EQ(wizard.Functions.size(), 1u);
    EXPECT_EQ(wizard.Functions[0]->Name, "Kept");
    EXPECT_EQ(wizard.Functions[0]->ReturnType, "void");
    EXPECT_FALSE(wizard.EditMode);
}

}
