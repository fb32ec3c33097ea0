#include "wizards/plugwright/closing_forms.h"

namespace plugwright {

namespace {
// One line per paragraph: the memo wraps them to its width.
const std::vector<std::string> kNotes = {
    "Project Notes:",
    "",
    "C developers: create your own project file that builds the source as a 32-bit DLL. Put the include "
    "folder of the Developer CD on the include path, and set the structure alignment to 1 byte.",
    "",
    "Delphi developers: the project file has been created. Point the search path to the include folder of "
    "the SDK, and switch the compiler option for aligned record fields off. Compile the button graphics "
    "named in the .rc file with a resource compiler.",
    "",
    "Tools Available:",
    "",
    "plugledger adds your library to the applications' lists of third party DLLs, so that they load it.",
    "tokenscribe writes the code that builds and sends a command you pick in the command inserter.",
    "tracewell shows the command tokens the application passes to its libraries while it runs.",
    "",
    "Documentation:",
    "",
    "The extension interface and its commands are described in the suite's software developer kit.",
};
}

TFrmCode::TFrmCode()
    : TForm("FrmCode", "Source Code Files Created:", 275, 111, forms::TBorderIcons::SystemMenuAndHelp)
{
    Add(memoSourceFiles, {5, 5, 265, 101});
    OnShow = [this] { FormShow(); };
}

void TFrmCode::FormShow()
{
    memoSourceFiles.SetLines(WrittenFiles);
}

TfrmReadme::TfrmReadme() : TForm("frmReadme", "Special Notes", 464, 344, forms::TBorderIcons::None)
{
    memoNotes.SetLines(kNotes);
    Add(memoNotes, {8, 8, 448, 292});
    Button1.Default = true;
    Button1.Cancel = true;
    Add(Button1, {381, 308, 75, 25});
    Button1.OnClick = [this] { Button1Click(); };
}

void TfrmReadme::Button1Click()
{
    Close();
}

}
