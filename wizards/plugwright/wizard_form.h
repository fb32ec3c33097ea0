#pragma once
// The eight-page wizard: platform, project name and folder, application,
// whether to add menus and buttons, the items, the commands to watch, and
// Finish, which writes the project.
#include "wizards/plugwright/theta.h"
#include "wizardkit/identifiers/project_fields.h"

#include "forms/buttons.h"
#include "forms/directory_list.h"
#include "forms/form.h"
#include "forms/list_controls.h"
#include "forms/notebook.h"
#include "forms/picture.h"
#include "forms/text_controls.h"

#include <string>

namespace plugwright {

class TfrmMenuOptions;
class TfrmReadme;
class TFrmCode;

class TfrmWizard : public forms::TForm
{
public:
    TfrmWizard(TfrmMenuOptions& menuOptions, TfrmReadme& readme, TFrmCode& code);
    ~TfrmWizard() override;

    forms::TImage imgMain{"imgMain"};
    forms::TNotebook nbWizard{"nbWizard"};
    forms::TLabel lblPurpose{"lblPurpose", ""};
    forms::TLabel lblOffers{"lblOffers", ""};
    forms::TRadioGroup rgrpDevPlatform{"rgrpDevPlatform", "Development Platform:", {"C", "Delphi"}};
    forms::TLabel lblPlatform{"lblPlatform", ""};
    forms::TLabel lblProjName{"lblProjName", "Project Name:"};
    forms::TEdit edProjName{"edProjName"};
    forms::TLabel lblProjPath{"lblProjPath", "Project Path:"};
    forms::TEdit edProjPath{"edProjPath"};
    forms::TSpeedButton sbtnDir;
    forms::TDirectoryListBox dlbDir{"dlbDir"};
    forms::TDriveComboBox DriveComboBox{"DriveComboBox", dlbDir};
    forms::TRadioGroup rgrpApp{"rgrpApp", "Application: ", {"Lexaro", "Vizmora"}};
    forms::TRadioGroup rgrpAdd{"rgrpAdd", "Add custom Menus or Buttons? ", {"Yes", "No "}};
    forms::TLabel lblIdentifiers{"lblIdentifiers", "Menu / Button Identifiers:"};
    forms::TListBox lboxIdentifiers{"lboxIdentifiers"};
    forms::TButton btnEdit{"btnEdit", "Edit"};
    forms::TButton btnDelete{"btnDelete", "Delete"};
    forms::TButton btnAdd{"btnAdd", "Add"};
    forms::TLabel lblCommands{"lblCommands", "Runetalk Commands:"};
    forms::TListBox lbCommands{"lbCommands"};
    forms::TLabel lblWatch{"lblWatch", "Commands to Watch:"};
    forms::TListBox lbWatch{"lbWatch"};
    forms::TSpeedButton sbtnAddCommand;
    forms::TSpeedButton sbtnDelCommand;
    forms::TImage imgCommands{"imgCommands"};
    forms::TLabel lblWatchInvite{"lblWatchInvite", ""};
    forms::TLabel lblFinish{"lblFinish", ""};
    forms::TButton btnBack{"btnBack", "< &Back"};
    forms::TButton btnNext{"btnNext", "&Next >"};
    forms::TButton btnCancel{"btnCancel", "Cancel"};

    // Read and written by the item editor.
    bool EditMode = false;
    int SelectedIndex = -1;
    // In the order of lboxIdentifiers.
    TThetaList Thetas;
    // The program's folder, with its backslash: the templates are there.
    std::string ProgramFolder;
    std::string MenuPrefix;
    std::string MenuSuffix;

    void FormShow();
    void FormClose();
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void rgrpAppClick();
    void sbtnDirClick();
    void dlbDirChange();
    void edProjNameKeyPress(char& key);
    void edProjNameChange();
    void edProjPathChange();
    void nbWizardPageChanged();
    void btnAddClick();
    void btnEditClick();
    void btnDeleteClick();
    void lbCommandsDblClick();
    void lbWatchDblClick();
    void lbWatchDragDrop(forms::TControl& source);
    void lbCommandsDragDrop(forms::TControl& source);
    void lbCommandDragOver(forms::TListBox& target, forms::TControl& source, bool& accept);

    void SetMenuPrefix();
    bool LoadCommandList();
    void DeleteTheta();

    // The application choice the command list was last asked for, and
    // whether it must be read again.
    int LastAppIndex = 0;
    bool ReloadCommands = true;

private:
    void Layout();
    void BindEvents();
    bool LeaveProjectPage();
    void Finish();
    void SetItemButtons(bool enabled);
    void ShowFolderList(bool shown);

    TfrmMenuOptions& m_menuOptions;
    TfrmReadme& m_readme;
    TFrmCode& m_code;
    // The path's last part is the name the name rule appended.
    bool m_nameAppended = false;
    // The folder current when the program started, before the shared-code
    // folder was made current.
    std::string m_startFolder;
    wizards::TProjectNameAndPath m_projectFields;
};

}
