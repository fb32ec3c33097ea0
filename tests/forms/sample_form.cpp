#include "sample_form.h"

using namespace forms;

TSampleForm::TSampleForm() : TForm("frmSample", "Sample", 350, 244)
{
    TNotebookPage& first = nbPages.AddPage("Page1");
    TNotebookPage& second = nbPages.AddPage("Page2");
    Add(nbPages, {});
    Add(lblName, {9, 8, 70, 16}, &first);
    Add(edName, {88, 8, 175, 20}, &first);
    Add(rgrpKind, {9, 33, 175, 81}, &first);
    lbSorted.Sorted = true;
    lbSorted.Add("pear");
    lbSorted.Add("apple");
    Add(lbSorted, {9, 8, 105, 98}, &second);
    Add(lbPlain, {123, 8, 105, 98}, &second);
    Add(cbChoice, {9, 114, 105, 20}, &second);
    Add(mNotes, {9, 146, 333, 49});
    btnOK.Default = true;
    btnCancel.Cancel = true;
    Add(btnOK, {158, 211, 88, 23});
    Add(btnCancel, {254, 211, 88, 23});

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
