/*
 * Sets up the two closing windows: a memo that starts empty and is filled with file names, and
 * fixed notes with a Close button.
 */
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

TfrmCodeMsg::TfrmCodeMsg() : TForm("frmCodeMsg", "cellwright Files Created", 420, 130)
{
    // The numbers are left, top, width and height: 9 + 403 leaves 8 of the form's 420 free at the
    // right.
    Add(mFileList, {9, 8, 403, 114});
}

TfrmNotes::TfrmNotes() : TForm("frmNotes", "Special Notes", 455, 195), mNotes("mNotes", kNotes)
{
    Add(mNotes, {9, 8, 438, 146});
    // Default and Cancel let Enter and Escape press the same button.
    btnClose.Default = true;
    btnClose.Cancel = true;
    // The button ends at 359 + 88 = 447, in line with the memo's right edge at 9 + 438.
    Add(btnClose, {359, 164, 88, 23});
    btnClose.OnClick = [this] { btnCloseClick(); };
}

void TfrmNotes::btnCloseClick()
{
    Close();
}

}
