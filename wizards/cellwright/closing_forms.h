#pragma once
// The two forms shown after Finish: the files written, and the notes on
// building the add-in.
#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/text_controls.h"

namespace cellwright {

class TfrmCodeMsg : public forms::TForm
{
public:
    TfrmCodeMsg();

    // One line per file written.
    forms::TMemo mFileList{"mFileList"};
};

class TfrmNotes : public forms::TForm
{
public:
    TfrmNotes();

    forms::TMemo mNotes;
    forms::TButton btnClose{"btnClose", "Close"};

    void btnCloseClick();
};

}
