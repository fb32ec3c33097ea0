#pragma once
// The dialog that creates or edits one custom function: pure or impure,
// modifier, return type, name, and its parameters stepped through with the
// up-down; the prototype line follows every change.
#include "wizards/cellwright/tbw_function.h"

#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/list_controls.h"
#include "forms/text_controls.h"
#include "forms/updown.h"

#include <memory>

namespace cellwright {

class TfrmWizard;

class TfrmFunctionInfo : public forms::TForm
{
public:
    explicit TfrmFunctionInfo(TfrmWizard& wizard);

    forms::TGroupBox grpFunctionType{"grpFunctionType", "Function Type "};
    forms::TRadioButton rPure{"rPure", "Pure"};
    forms::TRadioButton rImpure{"rImpure", "Impure"};
    forms::TLabel lblModifier{"lblModifier", "Modifier:"};
    forms::TComboBox cbModifier{"cbModifier"};
    forms::TLabel lblRetVal{"lblRetVal", "Return Value:"};
    forms::TComboBox cbRetVal;
    forms::TLabel lblFunctionName{"lblFunctionName", "Function Name:"};
    forms::TEdit eFunctionName{"eFunctionName"};
    forms::TGroupBox grpParameter{"grpParameter", "Parameter"};
    forms::TLabel lblParamNum{"lblParamNum", "Number:"};
    forms::TEdit ParamNum{"ParamNum", "1"};
    forms::TUpDown UpDown1{"UpDown1", ParamNum};
    forms::TLabel lblParamType{"lblParamType", "Type:"};
    forms::TComboBox cbParamType;
    forms::TLabel lblParamName{"lblParamName", "Name:"};
    forms::TEdit eParamName{"eParamName"};
    forms::TSpeedButton spdbtnAdd{"spdbtnAdd", "+"};
    forms::TSpeedButton spdbtnDel{"spdbtnDel", "-"};
    forms::TLabel lPrototype{"lPrototype", ""};
    forms::TButton btnOK{"btnOK", "Close"};

    // The function being edited or created, and the parameter last stored.
    TTBWFunction* Func = nullptr;
    TTBWFuncParams* Param = nullptr;

    void FormShow();
    void btnOKClick();
    void rPureClick();
    void rImpureClick();
    void cbModifierChange();
    void cbRetValChange();
    void eFunctionNameChange();
    void UpDown1Click();
    void spdbtnAddClick();
    void spdbtnDelClick();
    void UpdatePrototypeLabel();

private:
    void Layout();
    void BindEvents();
    void RefillModifiers(const std::vector<std::string>& modifiers);
    // The parameter at the up-down position, or NULL at the empty slot.
    TTBWFuncParams* ParamAtPosition() const;
    // Shows the parameter at the position, or empty fields, with Delete to match.
    void ShowPositionParam();

    TfrmWizard& m_wizard;
    // A function being added, until OK hands it to the wizard.
    std::unique_ptr<TTBWFunction> m_added;
};

}
