#pragma once
// "Menu and Button Options": creates or edits one item of the wizard, a
// menu item, a toolbar button or both under one identifier. Created once and
// shown modally for every Add and Edit; it keeps its values between showings.
#include "wizards/plugwright/theta.h"

#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/list_controls.h"
#include "forms/open_dialog.h"
#include "forms/picture.h"
#include "forms/text_controls.h"
#include "forms/updown.h"

namespace plugwright {

class TfrmWizard;

class TfrmMenuOptions : public forms::TForm
{
public:
    explicit TfrmMenuOptions(TfrmWizard& wizard);

    forms::TRadioGroup rgrpThetaOptions{"rgrpThetaOptions", "Options", {"Menu Only", "Button Only", "Both"}};
    forms::TLabel lblIdentifier{"lblIdentifier", "Unique Identifier Name: "};
    forms::TEdit edIdentifier{"edIdentifier"};
    forms::TRadioGroup rgrpMenuType{"rgrpMenuType", "Menu Type ", {"Menu Item", "Popup"}};
    forms::TImage imgMenu{"imgMenu"};
    forms::TLabel lblMenuText{"lblMenuText", "Menu Text:"};
    forms::TEdit edMenuText{"edMenuText"};
    forms::TLabel lblMenuPos{"lblMenuPos", "Position: "};
    forms::TEdit edMenuPos{"edMenuPos", "0"};
    forms::TSpinButton spnbtnMenu{"spnbtnMenu"};
    forms::TLabel lblMenu{"lblMenu", "Menu: "};
    forms::TComboBox cmbMenu{"cmbMenu", forms::TComboStyle::DropDown};
    forms::TLabel lblBtnText{"lblBtnText", "Button Text:"};
    forms::TEdit edBtnText{"edBtnText"};
    forms::TLabel lblBtnPos{"lblBtnPos", "Position:"};
    forms::TEdit edBtnPos{"edBtnPos", "0"};
    forms::TSpinButton spnbtnButton{"spnbtnButton"};
    forms::TLabel lblBmpFile{"lblBmpFile", "Bitmap FileName:"};
    forms::TEdit edBmpFile{"edBmpFile"};
    forms::TSpeedButton sbtnFileOpen;
    forms::TGroupBox grpBitmap{"grpBitmap", "32p x 32p"};
    forms::TImage imgBitmap{"imgBitmap"};
    forms::TLabel lblHint{"lblHint", "Hint:"};
    forms::TEdit edHint{"edHint"};
    forms::TButton btnOK{"btnOK", "OK"};
    forms::TButton btnCancel{"btnCancel", "Cancel"};
    forms::TOpenDialog OpenDialog;

    void FormCreate();
    void FormShow();
    void rgrpThetaOptionsClick();
    void rgrpMenuTypeClick();
    void edIdentifierKeyPress(char& key);
    void edIdentifierChange();
    void spnbtnMenuDownClick();
    void spnbtnMenuUpClick();
    void spnbtnButtonDownClick();
    void spnbtnButtonUpClick();
    void sbtnFileOpenClick();
    void btnOKClick();
    void btnCancelClick();

    // The first item whose identifier is the identifier list's entry at index.
    TTheta* FindTheta(int index) const;
    void SetOptionControls(int option);
    void LoadTheta();
    bool ValidateInput();

private:
    void Layout();
    void BindEvents();
    void ShowMenuPicture();
    static void StepPosition(forms::TEdit& position, int step);

    TfrmWizard& m_wizard;
    bool m_shownBefore = false;
};

}
