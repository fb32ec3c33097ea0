#include "wizards/cellwright/closing_forms.h"

namespace cellwright {

namespace {
const std::vector<std::string> kNotes = {
    "You will need to create a project file for the custom DLL source ",
    "created.",
    "",
    "There are instructions in the Tabulon section of the SDK that ",
    "outline the steps required to use a Borland or Microsoft C ",
    "compiler.",
    "",
    "Once your project is created, you will have to put the directory where ",
    "the file TabuWin.h resides in the include file search path of the ",
    "compiler you are using.",
};
}

TfrmCodeMsg::TfrmCodeMsg() : TForm("frmCodeMsg", "cellwright Files Created", 240, 80)
{
    Add(mFileList, {5, 5, 230, 70});
}

TfrmNotes::TfrmNotes() : TForm("frmNotes", "Special Notes", 260, 120), mNotes("mNotes", kNotes)
{
    Add(mNotes, {5, 5, 250, 90});
    btnClose.Default = true;
    btnClose.Cancel = true;
    Add(btnClose, {205, 101, 50, 14});
    btnClose.OnClick = [this] { btnCloseClick(); };
}

void TfrmNotes::btnCloseClick()
{
    Close();
}

}
