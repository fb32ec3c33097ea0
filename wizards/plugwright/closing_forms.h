#pragma once
// The two forms shown after Finish: the files written, and the notes on
// building the generated project.
#include "forms/buttons.h"
#include "forms/form.h"
#include "forms/text_controls.h"

#include <string>
#include <vector>

namespace plugwright {

class TFrmCode : public forms::TForm
{
public:
    TFrmCode();

    forms::TMemo memoSourceFiles{"memoSourceFiles"};
    // The full names of the files written, set by the generation.
    std::vector<std::string> WrittenFiles;

    void FormShow();
};

class TfrmReadme : public forms::TForm
{
public:
    TfrmReadme();

    forms::TMemo memoNotes{"memoNotes"};
    forms::TButton Button1{"Button1", "OK"};

    void Button1Click();
};

}
