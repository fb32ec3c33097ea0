#pragma once
// The five-page wizard: compiler, project name and folder, the custom
// functions, and the folder the files go into; Finish writes them.
#include "wizards/cellwright/tbw_function.h"
#include "wizardkit/identifiers/project_fields.h"

#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/list_controls.h"
#include "forms/notebook.h"
#include "forms/picture.h"
#include "forms/text_controls.h"

#include <string>

namespace cellwright {

class TfrmFunctionInfo;
class TfrmCodeMsg;
class TfrmNotes;

class TfrmWizard : public forms::TForm
{
public:
    TfrmWizard(TfrmFunctionInfo& functionInfo, TfrmCodeMsg& codeMsg, TfrmNotes& notes);

    forms::TImage imgSide{"imgSide"};
    forms::TNotebook nbWizard{"nbWizard"};
    forms::TLabel lblIntro{"lblIntro", ""};
    forms::TRadioGroup rCompilerTypes{"rCompilerTypes", " &Development Platform ",
                                      {"Borland C++", "Microsoft Visual C++"}};
    forms::TLabel lblProjectName{"lblProjectName", "Project Name:"};
    forms::TEdit eProjectName{"eProjectName"};
    forms::TLabel lblProjectPath{"lblProjectPath", "Project Path:"};
    forms::TEdit eProjectPath{"eProjectPath"};
    forms::TSpeedButton btnOpenDialog;
    forms::TLabel lblFunctions{"lblFunctions", "Custom Functions:"};
    forms::TListBox lbFunctionList{"lbFunctionList"};
    forms::TButton btnEditFunction{"btnEditFunction", "Edit"};
    forms::TButton btnDeleteFunction{"btnDeleteFunction", "Delete"};
    forms::TButton btnAddFunction{"btnAddFunction", "Add"};
    forms::TLabel lblProjDirName{"lblProjDirName", "Creating Project Files in:"};
    forms::TEdit eProjDirName{"eProjDirName"};
    forms::TButton btnBack{"btnBack", "< &Back"};
    forms::TButton btnNext{"btnNext", "&Next >"};
    forms::TButton btnCancel{"btnCancel", "Cancel"};

    // 0 Borland, 1 Microsoft: the item last chosen in rCompilerTypes.
    int CompilerType = 0;
    // In the order of lbFunctionList.
    TFunctionList Functions;
    // Read by the function dialog: Edit (true) or Add, and the function edited.
    bool EditMode = false;
    int EditIndex = 0;

    void FormShow();
    void btnNextClick();
    void btnBackClick();
    void btnCancelClick();
    void FormClose();
    void rCompilerTypesClick();
    void eProjectNameChange();
    void eProjectNameKeyPress(char& key);
    void eProjectPathChange();
    void btnOpenDialogClick();
    void btnAddFunctionClick();
    void btnEditFunctionClick();
    void btnDeleteFunctionClick();
    void nbWizardPageChanged();
    void SetButtonState();

    // The generated files; each is listed in the files form once written.
    void CreateSourceFile(const std::string& fileName);
    void CreateDEFFile(const std::string& fileName);
    // mode 0: the name only; 1: the descriptor; 2: the C prototype.
    void GetTBWFuncPrototype(int index, std::string& name, std::string& text, int mode) const;

private:
    void Layout();
    void BindEvents();
    void Finish();
    // The project path, a backslash unless it ends in one, and the name with ending.
    std::string OutputFileName(const std::string& ending) const;
    // Lists the file in the files form once it is written.
    void WriteAndList(const std::string& fileName, const std::string& text);

    TfrmFunctionInfo& m_functionInfo;
    TfrmCodeMsg& m_codeMsg;
    TfrmNotes& m_notes;
    wizards::TProjectNameAndPath m_projectFields;
};

}
