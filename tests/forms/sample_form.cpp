#include "sample_form.h"

using namespace forms;

TSampleForm::TSampleForm() : TForm("frmSample", "Sample", 200, 150)
{
    TNotebookPage& first = nbPages.AddPage("Page1");
    TNotebookPage& second = nbPages.AddPage("Page2");
    Add(nbPages, {});
    Add(lblName, {5, 5, 40, 10}, &first);
    Add(edName, {50, 5, 100, 12}, &first);
    Add(rgrpKind, {5, 20, 100, 50}, &first);
    lbSorted.Sorted = true;
    lbSorted.Add("pear");
    lbSorted.Add("apple");
    Add(lbSorted, {5, 5, 60, 60}, &second);
    Add(lbPlain, {70, 5, 60, 60}, &second);
    Add(cbChoice, {5, 70, 60, 12}, &second);
    Add(mNotes, {5, 90, 190, 30});
    btnOK.Default = true;
    btnCancel.Cancel = true;
    Add(btnOK, {90, 130, 50, 14});
    Add(btnCancel, {145, 130, 50, 14});

    edName.OnChange = [this] { events.push_back("edName change " + edName.Text()); };
    edName.OnKeyPress = [](char& key) {
        if (key == '_')
            key = 0;
    };
    rgrpKind.OnClick = [this] { events.push_back("rgrpKind click " + std::to_string(rgrpKind.ItemIndex())); };
    nbPages.OnPageChanged = [this] { events.push_back("page " + nbPages.ActivePage()); };
    cbChoice.OnChange = [this] { events.push_back("cbChoice change " + cbChoice.Text()); };
    btnOK.OnClick = [this] {
        events.push_back("btnOK click");
        Close();
    };
    btnCancel.OnClick = [this] { events.push_back("btnCancel click"); };
    OnShow = [this] { events.push_back("show"); };
    OnClose = [this] { events.push_back("close"); };
}
