#pragma once
// A small form with one control of each kind, on two notebook pages, and a
// log of the events it fired.
#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/list_controls.h"
#include "forms/notebook.h"
#include "forms/text_controls.h"

#include <string>
#include <vector>

class TSampleForm : public forms::TForm
{
public:
    TSampleForm();

    forms::TNotebook nbPages{"nbPages"};
    forms::TLabel lblName{"lblName", "&Name:"};
    forms::TEdit edName{"edName"};
    forms::TRadioGroup rgrpKind{"rgrpKind", "Kind", {"First", "Second", "Third"}};
    forms::TListBox lbSorted{"lbSorted"};
    forms::TListBox lbPlain{"lbPlain"};
    forms::TComboBox cbChoice{"cbChoice", forms::TComboStyle::DropDownList, {"one", "two", "three"}};
    forms::TMemo mNotes{"mNotes", {"first line", "", "third line"}};
    forms::TButton btnOK{"btnOK", "OK"};
    forms::TButton btnCancel{"btnCancel", "Cancel"};

    std::vector<std::string> events;
};
