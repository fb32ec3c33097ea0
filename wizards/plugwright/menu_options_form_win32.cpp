#include "wizards/plugwright/menu_options_form.h"

#include "wizardkit/identifiers/identifier_rules.h"
#include "wizards/plugwright/menu_parent.h"
#include "wizards/plugwright/resource.h"
#include "wizards/plugwright/wizard_form.h"

#include "forms/message_dialogs.h"

#include <cstdlib>

namespace plugwright {

namespace {
const int kMenuOnly = 0;
const int kButtonOnly = 1;
const int kLowestPosition = -1;
const int kHighestPosition = 20;
const char kDefaultParent[] = "Tools";
}

TfrmMenuOptions::TfrmMenuOptions(TfrmWizard& wizard)
    : TForm("frmMenuOptions", "Menu and Button Options", 464, 344, forms::TBorderIcons::None),
      sbtnFileOpen("sbtnFileOpen", "...", IDB_FOLDER_GLYPH),
      m_wizard(wizard)
{
    Layout();
    BindEvents();
    FormCreate();
}

void TfrmMenuOptions::Layout()
{
    rgrpThetaOptions.SetItemIndex(0);
    Add(rgrpThetaOptions, {8, 8, 176, 88});
    Add(lblIdentifier, {192, 8, 264, 16});
    edIdentifier.Hint = "Type in the name that will be used to identify your menu and/or button .";
    Add(edIdentifier, {192, 26, 264, 21});

    rgrpMenuType.SetItemIndex(0);
    rgrpMenuType.Hint = "Select Popup if this menu item will include sub menus.  Otherwise select Menu Item.";
    Add(rgrpMenuType, {8, 104, 108, 68});
    imgMenu.Stretch = true;
    Add(imgMenu, {120, 108, 64, 64});
    Add(lblMenuText, {192, 64, 104, 16});
    Add(edMenuText, {300, 61, 156, 21});
    Add(lblMenuPos, {192, 92, 104, 16});
    edMenuPos.ReadOnly = true;
    edMenuPos.Hint = "Select the position of your menu.  Use -1 to represent the bottom.";
    Add(edMenuPos, {300, 89, 50, 21});
    Add(spnbtnMenu, {350, 89, 17, 21});
    Add(lblMenu, {192, 120, 104, 16});
    cmbMenu.Hint = "Add your menu to the Applications main menu, or a Popup Menu Type previously defined.";
    Add(cmbMenu, {300, 117, 156, 21});

    Add(lblBtnText, {192, 160, 104, 16});
    Add(edBtnText, {300, 157, 156, 21});
    Add(lblBtnPos, {192, 188, 104, 16});
    edBtnPos.ReadOnly = true;
    edBtnPos.Hint = "Select the position of your button on the toolbar.  Use -1 to represent the bottom.";
    Add(edBtnPos, {300, 185, 50, 21});
    Add(spnbtnButton, {350, 185, 17, 21});
    Add(lblBmpFile, {192, 216, 104, 16});
    Add(edBmpFile, {300, 213, 131, 21});
    Add(sbtnFileOpen, {431, 213, 25, 21});
    grpBitmap.Hint = "Button should not be larger than 32 x 32 pixels.";
    Add(grpBitmap, {8, 180, 88, 94});
    imgBitmap.Stretch = true;
    imgBitmap.Hint = grpBitmap.Hint;
    Add(imgBitmap, {20, 200, 64, 64});

    Add(lblHint, {192, 248, 104, 16});
    Add(edHint, {300, 245, 156, 21});
    btnOK.Default = true;
    btnCancel.Cancel = true;
    Add(btnOK, {300, 308, 75, 25});
    Add(btnCancel, {381, 308, 75, 25});

    OpenDialog.Title = "Toolbar Button";
    OpenDialog.Filter = "Bitmap Files (*.BMP)|*.BMP|All Files (*.*)|*.*";
    OpenDialog.DefaultExt = "bmp";
    OpenDialog.PathMustExist = true;
    OpenDialog.FileMustExist = true;
    OpenDialog.NoNetworkButton = true;
}

void TfrmMenuOptions::BindEvents()
{
    OnShow = [this] { FormShow(); };
    rgrpThetaOptions.OnClick = [this] { rgrpThetaOptionsClick(); };
    rgrpMenuType.OnClick = [this] { rgrpMenuTypeClick(); };
    edIdentifier.OnKeyPress = [this](char& key) { edIdentifierKeyPress(key); };
    edIdentifier.OnChange = [this] { edIdentifierChange(); };
    spnbtnMenu.OnDownClick = [this] { spnbtnMenuDownClick(); };
    spnbtnMenu.OnUpClick = [this] { spnbtnMenuUpClick(); };
    spnbtnButton.OnDownClick = [this] { spnbtnButtonDownClick(); };
    spnbtnButton.OnUpClick = [this] { spnbtnButtonUpClick(); };
    sbtnFileOpen.OnClick = [this] { sbtnFileOpenClick(); };
    btnOK.OnClick = [this] { btnOKClick(); };
    btnCancel.OnClick = [this] { btnCancelClick(); };
}

void TfrmMenuOptions::FormCreate()
{
    SetOptionControls(kMenuOnly);
    ShowMenuPicture();
}

void TfrmMenuOptions::FormShow()
{
    // The combo box's first text is set once its window exists: the window
    // starts with none.
    if (!m_shownBefore)
        cmbMenu.SetText(kDefaultParent);
    m_shownBefore = true;
    if (m_wizard.EditMode)
        LoadTheta();
    std::string parent = cmbMenu.Text();
    cmbMenu.Clear();
    for (const std::string& menu : FixedParentMenus())
        cmbMenu.Add(menu);
    for (const auto& theta : m_wizard.Thetas)
        if (theta->HasMenu)
            cmbMenu.Add(theta->Identifier);
    cmbMenu.SetText(parent);
}

void TfrmMenuOptions::rgrpThetaOptionsClick()
{
    SetOptionControls(rgrpThetaOptions.ItemIndex());
}

void TfrmMenuOptions::rgrpMenuTypeClick()
{
    ShowMenuPicture();
}

void TfrmMenuOptions::ShowMenuPicture()
{
    imgMenu.LoadFromResource(rgrpMenuType.ItemIndex() == 1 ? IDB_POPUP_MENU : IDB_MAIN_MENU);
}

void TfrmMenuOptions::edIdentifierKeyPress(char& key)
{
    if (!wizards::IsNameKey(key))
        key = 0;
}

void TfrmMenuOptions::edIdentifierChange()
{
    // A paste goes around the key filter; the identifier becomes a name in
    // the generated code.
    std::string identifier = edIdentifier.Text();
    if (wizards::NameCharacters(identifier) != identifier)
        edIdentifier.SetText(wizards::NameCharacters(identifier));
}

void TfrmMenuOptions::StepPosition(forms::TEdit& position, int step)
{
    int value = std::atoi(position.Text().c_str());
    if ((step < 0 && value > kLowestPosition) || (step > 0 && value < kHighestPosition))
        position.SetText(std::to_string(value + step));
}

void TfrmMenuOptions::spnbtnMenuDownClick()
{
    StepPosition(edMenuPos, -1);
}

void TfrmMenuOptions::spnbtnMenuUpClick()
{
    StepPosition(edMenuPos, 1);
}

void TfrmMenuOptions::spnbtnButtonDownClick()
{
    StepPosition(edBtnPos, -1);
}

void TfrmMenuOptions::spnbtnButtonUpClick()
{
    StepPosition(edBtnPos, 1);
}

void TfrmMenuOptions::sbtnFileOpenClick()
{
    if (!OpenDialog.Execute())
        return;
    edBmpFile.SetText(OpenDialog.FileName);
    imgBitmap.LoadFromFile(OpenDialog.FileName);
}

TTheta* TfrmMenuOptions::FindTheta(int index) const
{
    if (index < 0 || index >= m_wizard.lboxIdentifiers.Count())
        return nullptr;
    std::string identifier = m_wizard.lboxIdentifiers.Item(index);
    for (const auto& theta : m_wizard.Thetas)
        if (theta->Identifier == identifier)
            return theta.get();
    return nullptr;
}

void TfrmMenuOptions::SetOptionControls(int option)
{
    // A disabled edit is drawn on the button face, an enabled one on the
    // window colour.
    bool menu = option != kButtonOnly;
    bool button = option != kMenuOnly;
    for (forms::TControl* control :
         std::initializer_list<forms::TControl*>{&edMenuText, &edMenuPos, &spnbtnMenu, &rgrpMenuType, &cmbMenu})
        control->SetEnabled(menu);
    for (forms::TControl* control :
         std::initializer_list<forms::TControl*>{&edBtnText, &edBtnPos, &spnbtnButton, &edBmpFile, &sbtnFileOpen})
        control->SetEnabled(button);
}

void TfrmMenuOptions::LoadTheta()
{
    const TTheta* theta = FindTheta(m_wizard.SelectedIndex);
    if (theta == nullptr)
        return;
    edIdentifier.SetText(theta->Identifier);
    edHint.SetText(theta->Hint);
    int option = theta->HasMenu && theta->HasButton ? 2 : theta->HasButton ? kButtonOnly : kMenuOnly;
    rgrpThetaOptions.SetItemIndex(option);
    SetOptionControls(option);
    if (theta->HasMenu) {
        edMenuText.SetText(theta->MenuText);
        edMenuPos.SetText(std::to_string(theta->MenuPos));
        cmbMenu.SetText(theta->MenuParent);
        rgrpMenuType.SetItemIndex(theta->IsPopup);
        ShowMenuPicture();
    }
    if (theta->HasButton) {
        edBtnText.SetText(theta->ButtonText);
        edBtnPos.SetText(std::to_string(theta->ButtonPos));
        edBmpFile.SetText(theta->BitmapFile);
        imgBitmap.TryLoadFromFile(theta->BitmapFile);
    }
}

bool TfrmMenuOptions::ValidateInput()
{
    int option = rgrpThetaOptions.ItemIndex();
    struct Required
    {
        forms::TEdit& edit;
        bool needed;
        const char* message;
    } required[] = {
        {edIdentifier, true, "Error: Missing Identifier"},
        {edMenuText, option != kButtonOnly, "Error: Missing Menu Text"},
        {edBtnText, option != kMenuOnly, "Error: Missing Button Text"},
    };
    for (const Required& field : required)
        if (field.needed && field.edit.Text().empty()) {
            forms::ShowMessage(field.message);
            field.edit.SetFocus();
            return false;
        }
    // The identifier names a constant and a handler of the generated source,
    // which must compile; the key filter lets a digit lead.
    const std::string identifier = edIdentifier.Text();
    const bool delphi = m_wizard.rgrpDevPlatform.ItemIndex() == 1;
    std::string refusal;
    if (!wizards::IsIdentifier(identifier))
        refusal = "Error: The identifier must start with a letter";
    else if (wizards::IsKeyword(identifier, delphi ? wizards::SourceLanguage::Pascal : wizards::SourceLanguage::C))
        refusal = "Error: " + identifier + " is a reserved word in " + (delphi ? "Delphi" : "C");
    if (!refusal.empty()) {
        forms::ShowMessage(refusal);
        edIdentifier.SetFocus();
        return false;
    }
    return true;
}

void TfrmMenuOptions::btnOKClick()
{
    if (!ValidateInput())
        return;
    const bool editMode = m_wizard.EditMode;
    TTheta* edited = editMode ? FindTheta(m_wizard.SelectedIndex) : nullptr;
    const std::string identifier = edIdentifier.Text();
    for (const auto& theta : m_wizard.Thetas)
        if (theta.get() != edited && theta->Identifier == identifier) {
            forms::ShowMessage("Identifier must be unique");
            edIdentifier.SetFocus();
            return;
        }
    if (editMode && edited == nullptr)
        return;
    auto added = editMode ? nullptr : std::make_unique<TTheta>();
    TTheta& item = editMode ? *edited : *added;

    item.Identifier = identifier;
    item.Hint = edHint.Text();
    int option = rgrpThetaOptions.ItemIndex();
    item.HasMenu = option != kButtonOnly;
    if (item.HasMenu) {
        item.MenuText = edMenuText.Text();
        item.MenuPos = std::atoi(edMenuPos.Text().c_str());
        item.IsPopup = rgrpMenuType.ItemIndex();
        TParentChoice parent;
        parent.text = cmbMenu.Text();
        parent.editMode = editMode;
        parent.storedParent = item.MenuParent;
        parent.entries = cmbMenu.Items();
        parent.application = m_wizard.rgrpApp.ItemIndex() == 1 ? AppVizmora : AppLexaro;
        parent.menuPrefix = m_wizard.MenuPrefix;
        parent.menuSuffix = m_wizard.MenuSuffix;
        item.MenuParent = MenuParent(parent);
    }
    item.HasButton = option != kMenuOnly;
    if (item.HasButton) {
        item.ButtonText = edBtnText.Text();
        item.BitmapFile = edBmpFile.Text();
        item.ButtonPos = std::atoi(edBtnPos.Text().c_str());
    }

    forms::TListBox& identifiers = m_wizard.lboxIdentifiers;
    if (editMode) {
        identifiers.Delete(m_wizard.SelectedIndex);
        identifiers.Insert(m_wizard.SelectedIndex, identifier);
    } else {
        m_wizard.Thetas.push_back(std::move(added));
        identifiers.Add(identifier);
    }
    m_wizard.btnEdit.SetEnabled(true);
    m_wizard.btnDelete.SetEnabled(true);
    SetModalResult(forms::mrOk);
    Close();
}

void TfrmMenuOptions::btnCancelClick()
{
    Close();
}

}
