/*
 * Runs the dialog that adds or edits one function. Each showing starts in FormShow, which points
 * Func either at an entry of the wizard's list or at a new function held in m_added. Parameter
 * changes go into Func at once through the + and - buttons, while name, kind, modifier and return
 * type stay in the controls until btnOKClick stores them. The up-down selects the parameter; its
 * range runs one past the last, and that empty slot is where a new one is added. After a change
 * the prototype label is rebuilt from the controls and Func's parameters.
 */
#include "wizards/cellwright/function_info_form.h"

#include "wizards/cellwright/prototype_texts.h"
#include "wizards/cellwright/wizard_form.h"

#include "forms/message_dialogs.h"

#include <algorithm>

namespace cellwright {

namespace {
const std::vector<std::string> kPureModifiers = {"Macro"};
const std::vector<std::string> kImpureModifiers = {"Macro", "MsgLoop", "SyncUI"};
const std::vector<std::string> kReturnTypes = {"ARRAY", "double", "int", "long", "LPDOUBLE",
                                               "LPSTR", "UINT",   "ULONG", "void"};
// The index of "void" in kReturnTypes, counted from 0; it must be changed along with that list.
const int kVoidReturnType = 8;
const std::vector<std::string> kParamTypes = {"double", "int",  "long",  "LPDOUBLE", "LPSTR",
                                              "OAHandle", "RefHandle", "UINT", "ULONG", "<Empty>"};
const int kFunctionNameLength = 80;
}

TfrmFunctionInfo::TfrmFunctionInfo(TfrmWizard& wizard)
    : TForm("frmFunctionInfo", "Custom Function Information", 438, 325),
      cbRetVal("cbRetVal", forms::TComboStyle::DropDownList, kReturnTypes),
      cbParamType("cbParamType", forms::TComboStyle::DropDownList, kParamTypes),
      m_wizard(wizard)
{
    // Handlers are bound after the layout, so the starting values set there do not run them.
    Layout();
    BindEvents();
}

void TfrmFunctionInfo::Layout()
{
    Add(grpFunctionType, {9, 8, 140, 65});
    rPure.SetChecked(true);
    Add(rPure, {21, 26, 105, 16});
    Add(rImpure, {21, 47, 105, 16});
    Add(lblModifier, {166, 8, 123, 15});
    cbModifier.Sorted = true;
    // The first list matches Pure, which is checked above; RefillModifiers swaps the list when the
    // kind changes.
    cbModifier.Add(kPureModifiers.front());
    Add(cbModifier, {166, 24, 123, 20});
    Add(lblRetVal, {306, 8, 123, 15});
    Add(cbRetVal, {306, 24, 123, 20});
    Add(lblFunctionName, {166, 52, 263, 15});
    eFunctionName.SetMaxLength(kFunctionNameLength);
    Add(eFunctionName, {166, 68, 263, 20});
    Add(grpParameter, {9, 98, 420, 98});
    Add(lblParamNum, {21, 117, 70, 15});
    // The number is changed with the up-down only, so it cannot be typed out of range.
    ParamNum.ReadOnly = true;
    Add(ParamNum, {21, 133, 53, 20});
    // A range of 1 to 1 fits a function without parameters: there is just the empty slot.
    UpDown1.SetMin(1);
    UpDown1.SetMax(1);
    UpDown1.SetPosition(1);
    Add(UpDown1, {74, 133, 18, 20});
    Add(lblParamType, {105, 117, 123, 15});
    Add(cbParamType, {105, 133, 123, 20});
    Add(lblParamName, {242, 117, 123, 15});
    Add(eParamName, {242, 133, 123, 20});
    spdbtnAdd.Hint = "Adds a parameter to the function";
    Add(spdbtnAdd, {376, 133, 21, 20});
    spdbtnDel.Hint = "Deletes a parameter to the function";
    spdbtnDel.SetEnabled(false);
    Add(spdbtnDel, {401, 133, 21, 20});
    Add(lPrototype, {9, 208, 420, 65});
    Add(btnOK, {341, 293, 88, 23});
}

void TfrmFunctionInfo::BindEvents()
{
    OnShow = [this] { FormShow(); };
    btnOK.OnClick = [this] { btnOKClick(); };
    rPure.OnClick = [this] { rPureClick(); };
    rImpure.OnClick = [this] { rImpureClick(); };
    cbModifier.OnChange = [this] { cbModifierChange(); };
    cbRetVal.OnChange = [this] { cbRetValChange(); };
    eFunctionName.OnChange = [this] { eFunctionNameChange(); };
    UpDown1.OnClick = [this] { UpDown1Click(); };
    spdbtnAdd.OnClick = [this] { spdbtnAddClick(); };
    spdbtnDel.OnClick = [this] { spdbtnDelClick(); };
}

// Positions count from 1 and the vector from 0: with two parameters, position 2 gives Params[1]
// and position 3, the empty slot, gives NULL. The pointer is valid until that parameter is
// deleted.
TTBWFuncParams* TfrmFunctionInfo::ParamAtPosition() const
{
    int position = UpDown1.Position();
    if (Func == nullptr || position < 1 || position > static_cast<int>(Func->Params.size()))
        return nullptr;
    return Func->Params[static_cast<size_t>(position - 1)].get();
}

void TfrmFunctionInfo::ShowPositionParam()
{
    TTBWFuncParams* param = ParamAtPosition();
    // Index -1 clears the selection, so at the empty slot a type must be chosen before + stores
    // anything.
    cbParamType.SetItemIndex(param != nullptr ? param->TypeIndex : -1);
    eParamName.SetText(param != nullptr ? param->Name : std::string());
    spdbtnDel.SetEnabled(param != nullptr);
}

void TfrmFunctionInfo::FormShow()
{
    if (m_wizard.EditMode) {
        // Drops a function left over from an Add that was closed without OK. Func may still point
        // at it, so it is set anew right after.
        m_added.reset();
        // EditIndex must be a valid position in the wizard's list; at() throws if it is not.
        Func = m_wizard.Functions.at(static_cast<size_t>(m_wizard.EditIndex)).get();
        bool impure = Func->Impure != FALSE;
        (impure ? rImpure : rPure).SetChecked(true);
        eFunctionName.SetText(Func->Name);
        cbRetVal.SetItemIndex(Func->ReturnTypeIndex);
        cbModifier.SetItemIndex(Func->ModifierIndex);
    } else {
        // The new function belongs to the dialog until OK, so closing the window another way
        // leaves the wizard's list as it was.
        m_added = std::make_unique<TTBWFunction>();
        Func = m_added.get();
        eFunctionName.SetText("");
        cbRetVal.SetItemIndex(kVoidReturnType);
        cbModifier.SetItemIndex(-1);
    }
    // Position 1: the first parameter, or the empty slot of a function with
    // none; the range never reaches past the empty slot.
    UpDown1.SetMax(static_cast<int>(Func->Params.size()) + 1);
    UpDown1.SetPosition(1);
    ShowPositionParam();
    UpdatePrototypeLabel();
}

void TfrmFunctionInfo::UpdatePrototypeLabel()
{
    // No function is set before the first showing, and then there are no parameters to print.
    if (Func == nullptr)
        return;
    lPrototype.SetCaption(PrototypeLabelText(rPure.Checked(), cbModifier.Text(), cbRetVal.Text(),
                                             eFunctionName.Text(), *Func));
}

void TfrmFunctionInfo::RefillModifiers(const std::vector<std::string>& modifiers)
{
    // The choice is read before Clear, which would lose it. Macro is the one modifier in both
    // lists, so it alone is selected again; switching from Impure to Pure with SyncUI chosen
    // selects nothing.
    bool wasMacro = cbModifier.Text() == "Macro";
    cbModifier.Clear();
    for (const std::string& modifier : modifiers)
        cbModifier.Add(modifier);
    // Macro sorts before MsgLoop and SyncUI, so it has index 0 in either list.
    if (wasMacro)
        cbModifier.SetItemIndex(0);
    UpdatePrototypeLabel();
}

void TfrmFunctionInfo::rPureClick()
{
    RefillModifiers(kPureModifiers);
}

void TfrmFunctionInfo::rImpureClick()
{
    RefillModifiers(kImpureModifiers);
}

void TfrmFunctionInfo::cbModifierChange()
{
    UpdatePrototypeLabel();
}

void TfrmFunctionInfo::cbRetValChange()
{
    UpdatePrototypeLabel();
}

void TfrmFunctionInfo::eFunctionNameChange()
{
    UpdatePrototypeLabel();
}

void TfrmFunctionInfo::UpDown1Click()
{
    ShowPositionParam();
}

// Stores the fields at the current position: an existing parameter is overwritten, and at the
// empty slot a new one is appended. It then moves one position on, ready for the next. Without a
// name or a type nothing happens.
void TfrmFunctionInfo::spdbtnAddClick()
{
    if (Func == nullptr || eParamName.Text().empty() || cbParamType.ItemIndex() < 0)
        return;
    int position = UpDown1.Position();
    Param = ParamAtPosition();
    if (Param == nullptr) {
        Func->Params.push_back(std::make_unique<TTBWFuncParams>());
        Param = Func->Params.back().get();
        // With two parameters the empty slot is 3. After the append the size is 3, so Number
        // becomes 3, the maximum 4, and the position moves to the new empty slot 4.
        position = static_cast<int>(Func->Params.size());
    }
    Param->Type = cbParamType.Text();
    Param->Name = eParamName.Text();
    Param->Number = position;
    Param->TypeIndex = cbParamType.ItemIndex();
    UpdatePrototypeLabel();
    // The maximum is raised before the position, which may be the new last slot.
    UpDown1.SetMax(static_cast<int>(Func->Params.size()) + 1);
    UpDown1.SetPosition(position + 1);
    ShowPositionParam();
}

void TfrmFunctionInfo::spdbtnDelClick()
{
    // Delete keeps no state of its own: only a parameter at the position is removed.
    if (ParamAtPosition() == nullptr)
        return;
    int position = UpDown1.Position();
    // Deleting parameter 3 of 3 sets the maximum to 3 and shows parameter 2. Deleting the first
    // stays at 1, which then shows the former second one or the empty slot.
    Func->Params.erase(Func->Params.begin() + (position - 1));
    UpDown1.SetMax(static_cast<int>(Func->Params.size()) + 1);
    UpDown1.SetPosition(std::max(position - 1, 1));
    ShowPositionParam();
    UpdatePrototypeLabel();
}

void TfrmFunctionInfo::btnOKClick()
{
    std::string name = eFunctionName.Text();
    // Without a name the dialog stays open and none of the control values are stored.
    if (name.empty()) {
        forms::ShowMessage("You must include a function name!");
        return;
    }
    Func->Name = name;
    Func->Impure = rImpure.Checked() ? TRUE : FALSE;
    Func->Modifier = cbModifier.Text();
    // The index is kept beside the text because FormShow uses it to select the entry again on the
    // next edit.
    Func->ModifierIndex = cbModifier.ItemIndex();
    Func->ReturnType = cbRetVal.Text();
    Func->ReturnTypeIndex = cbRetVal.ItemIndex();
    forms::TListBox& list = m_wizard.lbFunctionList;
    if (m_wizard.EditMode) {
        // Removing and inserting at the same index renames the line while keeping it level with
        // its entry in Functions.
        list.Delete(m_wizard.EditIndex);
        list.Insert(m_wizard.EditIndex, name);
        m_wizard.SetButtonState();
        list.SetItemIndex(m_wizard.EditIndex);
    } else {
        int index = list.Add(name);
        m_wizard.SetButtonState();
        // The move hands over ownership but leaves the object where it is, so Func still points at
        // it. m_added is empty afterwards.
        m_wizard.Functions.push_back(std::move(m_added));
        list.SetItemIndex(index);
        m_wizard.EditMode = false;
    }
    Close();
}

}
