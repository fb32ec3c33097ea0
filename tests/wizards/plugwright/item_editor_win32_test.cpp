// The menu and button item editor driven from the items page: its checks,
// what Add and Edit store, the parent list, the position spins and the
// button's picture.
#include "tests/wizards/plugwright/wizard_fixture.h"

#include "wizards/plugwright/page_flow.h"

namespace plugwright {
namespace {

using Texts = std::vector<std::string>;

class ItemEditorTest : public WizardTest
{
protected:
    ItemEditorTest()
    {
        Start();
        PassProjectPage(scratch.path(), "Demo");
        PassChoices(0, true);
        ui.ClearBoxes();
    }

    static void MenuItem(TfrmMenuOptions& dialog, const std::string& id, const std::string& text)
    {
        dialog.rgrpThetaOptions.ClickItem(0);
        dialog.edIdentifier.SetText(id);
        dialog.edMenuText.SetText(text);
    }
    // Opens the editor on item index for Edit; action runs while it is shown.
    void Edit(int index, std::function<void(TfrmMenuOptions&)> action)
    {
        ui.WhenShown("frmMenuOptions", [action](forms::TForm& form) { action(static_cast<TfrmMenuOptions&>(form)); });
        wizard->lboxIdentifiers.SetItemIndex(index);
        wizard->btnEdit.Click();
    }
    const TTheta& Item(size_t index) const { return *wizard->Thetas.at(index); }
};

TEST_F(ItemEditorTest, TheChecksRunInOrderWithTheFocusOnTheField)
{
    struct Row
    {
        int option;
        const char* id;
        const char* menuText;
        const char* buttonText;
        const char* message;
        forms::TEdit TfrmMenuOptions::*focus;
    } rows[] = {
        {2, "", "", "", "Error: Missing Identifier", &TfrmMenuOptions::edIdentifier},
        {2, "A", "", "", "Error: Missing Menu Text", &TfrmMenuOptions::edMenuText},
        {2, "A", "M", "", "Error: Missing Button Text", &TfrmMenuOptions::edBtnText},
        {1, "A", "", "", "Error: Missing Button Text", &TfrmMenuOptions::edBtnText},
        {0, "A", "", "", "Error: Missing Menu Text", &TfrmMenuOptions::edMenuText},
    };
    for (const Row& row : rows) {
        ui.ClearBoxes();
        ui.WhenShown("frmMenuOptions", [&](forms::TForm& form) {
            auto& dialog = static_cast<TfrmMenuOptions&>(form);
            dialog.rgrpThetaOptions.ClickItem(row.option);
            dialog.edIdentifier.SetText(row.id);
            dialog.edMenuText.SetText(row.menuText);
            dialog.edBtnText.SetText(row.buttonText);
            dialog.btnOK.Click();
            EXPECT_TRUE((dialog.*row.focus).Focused()) << row.message;
            EXPECT_EQ(dialog.ModalResult(), forms::mrNone);
        });
        wizard->btnAdd.Click();
        EXPECT_EQ(ui.BoxTexts(), Texts{row.message});
    }
    EXPECT_TRUE(wizard->Thetas.empty());
    EXPECT_EQ(wizard->lboxIdentifiers.Count(), 0);
}

// The identifier becomes a constant and a handler of the generated source:
// one that cannot compile in the chosen language is refused, typed as the
// user types it (the key filter lets a digit lead).
TEST_F(ItemEditorTest, AnIdentifierTheChosenLanguageCannotCompileIsRefused)
{
    struct Row
    {
        int platform;  // 0 C, 1 Delphi
        const char* id;
        const char* message;  // empty: stored
    } rows[] = {
        {0, "9Greet", "Error: The identifier must start with a letter"},
        {1, "9Greet", "Error: The identifier must start with a letter"},
        {0, "int", "Error: int is a reserved word in C"},
        {0, "while", "Error: while is a reserved word in C"},
        {0, "Int", ""},
        {0, "begin", ""},
        {1, "Begin", "Error: Begin is a reserved word in Delphi"},
        {1, "type", "Error: type is a reserved word in Delphi"},
        {1, "int", ""},
        {1, "Greet9", ""},
    };
    Texts stored;
    for (const Row& row : rows) {
        ui.ClearBoxes();
        wizard->rgrpDevPlatform.SetItemIndex(row.platform);
        ui.WhenShown("frmMenuOptions", [&](forms::TForm& form) {
            auto& dialog = static_cast<TfrmMenuOptions&>(form);
            dialog.rgrpThetaOptions.ClickItem(0);
            dialog.edIdentifier.SetText("");
            Type(dialog.edIdentifier, row.id);
            dialog.edMenuText.SetText("Greet");
            dialog.btnOK.Click();
            if (*row.message != '\0') {
                EXPECT_TRUE(dialog.edIdentifier.Focused()) << row.id;
                EXPECT_EQ(dialog.ModalResult(), forms::mrNone) << row.id;
                dialog.btnCancel.Click();
            }
        });
        wizard->btnAdd.Click();
        if (*row.message == '\0') {
            stored.push_back(row.id);
            EXPECT_EQ(ui.BoxTexts(), Texts{}) << row.id;
        } else {
            EXPECT_EQ(ui.BoxTexts(), Texts{row.message}) << row.id;
        }
    }
    EXPECT_EQ(wizard->lboxIdentifiers.Items(), stored);
}

TEST_F(ItemEditorTest, AddStoresTheItemAndASecondAddShowsItAndIsRefusedUnchanged)
{
    AddItem([](TfrmMenuOptions& dialog) {
        dialog.rgrpThetaOptions.ClickItem(2);
        dialog.edIdentifier.SetText("Run");
        dialog.edMenuText.SetText("&Run");
        dialog.spnbtnMenu.ClickUp();
        dialog.spnbtnMenu.ClickUp();
        dialog.rgrpMenuType.ClickItem(1);
        dialog.cmbMenu.SetText("File");
        dialog.edBtnText.SetText("Run it");
        dialog.spnbtnButton.ClickDown();
        dialog.edBmpFile.SetText("C:\\art\\run.bmp");
        dialog.edHint.SetText("Runs");
    });
    ASSERT_EQ(wizard->Thetas.size(), 1u);
    const TTheta& run = Item(0);
    EXPECT_EQ(run.Identifier, "Run");
    EXPECT_EQ(run.MenuText, "&Run");
    EXPECT_EQ(run.MenuPos, 2);
    EXPECT_EQ(run.MenuParent, "LX_FileMenu");
    EXPECT_EQ(run.IsPopup, 1);
    EXPECT_TRUE(run.HasMenu);
    EXPECT_EQ(run.ButtonText, "Run it");
    EXPECT_EQ(run.ButtonPos, -1);
    EXPECT_EQ(run.BitmapFile, "C:\\art\\run.bmp");
    EXPECT_TRUE(run.HasButton);
    EXPECT_EQ(run.Hint, "Runs");
    EXPECT_EQ(wizard->lboxIdentifiers.Items(), Texts{"Run"});
    EXPECT_TRUE(wizard->btnEdit.Enabled());
    EXPECT_TRUE(wizard->btnDelete.Enabled());

    ui.WhenShown("frmMenuOptions", [](forms::TForm& form) {
        auto& dialog = static_cast<TfrmMenuOptions&>(form);
        EXPECT_EQ(dialog.edIdentifier.Text(), "Run");
        EXPECT_EQ(dialog.edBtnText.Text(), "Run it");
        dialog.btnOK.Click();
        EXPECT_TRUE(dialog.edIdentifier.Focused());
    });
    wizard->btnAdd.Click();
    EXPECT_EQ(ui.BoxTexts(), Texts{"Identifier must be unique"});
    EXPECT_EQ(wizard->Thetas.size(), 1u);
}

TEST_F(ItemEditorTest, EditKeepsItsOwnIdentifierAndParentButNotAnotherItemsIdentifier)
{
    AddItem([](TfrmMenuOptions& dialog) { MenuItem(dialog, "One", "One"); });
    AddItem([](TfrmMenuOptions& dialog) { MenuItem(dialog, "Two", "Two"); });
    // Parents are kept from the application chosen when they were stored.
    wizard->MenuPrefix = "VZ_Menu";
    wizard->MenuSuffix = "";
    Edit(1, [](TfrmMenuOptions& dialog) {
        EXPECT_EQ(dialog.cmbMenu.Text(), "LX_ToolsMenu");
        dialog.btnOK.Click();
        EXPECT_EQ(dialog.ModalResult(), forms::mrOk);
    });
    EXPECT_EQ(Item(1).MenuParent, "LX_ToolsMenu");
    EXPECT_TRUE(ui.Boxes().empty());

    Edit(1, [](TfrmMenuOptions& dialog) {
        dialog.edIdentifier.SetText("One");
        dialog.btnOK.Click();
        dialog.edIdentifier.SetText("Three");
        dialog.btnOK.Click();
    });
    EXPECT_EQ(ui.BoxTexts(), Texts{"Identifier must be unique"});
    EXPECT_EQ(wizard->lboxIdentifiers.Items(), (Texts{"One", "Three"}));
    EXPECT_EQ(Item(1).Identifier, "Three");
}

TEST_F(ItemEditorTest, MenuOnlyKeepsTheButtonFieldsAndClearsTheButton)
{
    AddItem([](TfrmMenuOptions& dialog) {
        MenuItem(dialog, "Both", "Both");
        dialog.rgrpThetaOptions.ClickItem(2);
        dialog.edBtnText.SetText("B");
        dialog.edBmpFile.SetText("b.bmp");
    });
    Edit(0, [](TfrmMenuOptions& dialog) {
        EXPECT_EQ(dialog.rgrpThetaOptions.ItemIndex(), 2);
        dialog.rgrpThetaOptions.ClickItem(0);
        EXPECT_FALSE(dialog.edBtnText.Enabled());
        EXPECT_FALSE(dialog.edBmpFile.Enabled());
        EXPECT_TRUE(dialog.edMenuText.Enabled());
        dialog.btnOK.Click();
    });
    EXPECT_FALSE(Item(0).HasButton);
    EXPECT_EQ(Item(0).ButtonText, "B");
    EXPECT_EQ(Item(0).BitmapFile, "b.bmp");
    EXPECT_TRUE(Item(0).HasMenu);
}

TEST_F(ItemEditorTest, ThePositionSpinsStopAtTheirLimits)
{
    ui.WhenShown("frmMenuOptions", [](forms::TForm& form) {
        auto& dialog = static_cast<TfrmMenuOptions&>(form);
        dialog.rgrpThetaOptions.ClickItem(2);
        for (int click = 0; click < 3; ++click)
            dialog.spnbtnMenu.ClickDown();
        EXPECT_EQ(dialog.edMenuPos.Text(), "-1");
        for (int click = 0; click < 25; ++click)
            dialog.spnbtnButton.ClickUp();
        EXPECT_EQ(dialog.edBtnPos.Text(), "20");
        dialog.spnbtnButton.ClickDown();
        EXPECT_EQ(dialog.edBtnPos.Text(), "19");
    });
    wizard->btnAdd.Click();
    // The checks above ran only if the editor was shown.
    EXPECT_EQ(ui.ModalForms(), Texts{"frmMenuOptions"});
}

TEST_F(ItemEditorTest, TheParentListHoldsTheFixedMenusThenEveryMenuItemAndKeepsItsText)
{
    AddItem([](TfrmMenuOptions& dialog) { MenuItem(dialog, "Tools2", "T"); });
    AddItem([](TfrmMenuOptions& dialog) {
        dialog.rgrpThetaOptions.ClickItem(1);
        dialog.edIdentifier.SetText("Btn");
        dialog.edBtnText.SetText("B");
    });
    AddItem([](TfrmMenuOptions& dialog) {
        MenuItem(dialog, "Child", "C");
        dialog.cmbMenu.SetText("tools2");
    });
    EXPECT_EQ(Item(2).MenuParent, "tools2");
    Edit(2, [](TfrmMenuOptions& dialog) {
        EXPECT_EQ(dialog.cmbMenu.Items(), (Texts{"File", "Edit", "Insert", "Format", "Table", "Graphics", "Tools",
                                                 "Window", "Hep", "Tools2", "Child"}));
        EXPECT_EQ(dialog.cmbMenu.Text(), "tools2");
        dialog.cmbMenu.SetText("Hep");
        dialog.btnOK.Click();
    });
    EXPECT_EQ(Item(2).MenuParent, "LX_HepMenu");
}

TEST_F(ItemEditorTest, ABitmapThatCannotBeLoadedLeavesThePictureEmptyAndThePath)
{
    std::string broken = scratch.path() + "\\broken.bmp";
    WriteWholeFile(broken, "not a bitmap");
    ui.OpenAnswer(broken);
    ui.WhenShown("frmMenuOptions", [&](forms::TForm& form) {
        auto& dialog = static_cast<TfrmMenuOptions&>(form);
        dialog.rgrpThetaOptions.ClickItem(1);
        dialog.sbtnFileOpen.Click();
        EXPECT_EQ(dialog.edBmpFile.Text(), broken);
        EXPECT_TRUE(dialog.imgBitmap.Empty());
        dialog.edIdentifier.SetText("B");
        dialog.edBtnText.SetText("B");
        dialog.btnOK.Click();
    });
    wizard->btnAdd.Click();
    EXPECT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes().at(0).caption, "Error");
    EXPECT_EQ(Item(0).BitmapFile, broken);
    // Edited again, the button still has no picture.
    Edit(0, [](TfrmMenuOptions& dialog) {
        EXPECT_TRUE(dialog.imgBitmap.Empty());
        dialog.btnCancel.Click();
    });
    EXPECT_EQ(ui.OpenDialogs().at(0)->Title, "Toolbar Button");
}

TEST_F(ItemEditorTest, APastedIdentifierLosesWhatTheKeysRefuse)
{
    AddItem([](TfrmMenuOptions& dialog) { MenuItem(dialog, "my item-1", "M"); });
    EXPECT_EQ(Item(0).Identifier, "myitem1");
}

TEST_F(ItemEditorTest, DeleteRemovesTheSelectedItemAndTheLastOneDisablesTheButtons)
{
    AddItem([](TfrmMenuOptions& dialog) { MenuItem(dialog, "One", "One"); });
    AddItem([](TfrmMenuOptions& dialog) {
        MenuItem(dialog, "Two", "Two");
        dialog.cmbMenu.SetText("One");
    });
    wizard->lboxIdentifiers.SetItemIndex(-1);
    wizard->btnDelete.Click();
    EXPECT_EQ(wizard->Thetas.size(), 2u);
    wizard->lboxIdentifiers.SetItemIndex(0);
    wizard->btnDelete.Click();
    EXPECT_EQ(wizard->lboxIdentifiers.Items(), Texts{"Two"});
    ASSERT_EQ(wizard->Thetas.size(), 1u);
    EXPECT_EQ(Item(0).MenuParent, "One");
    EXPECT_TRUE(wizard->btnEdit.Enabled());
    wizard->lboxIdentifiers.SetItemIndex(0);
    wizard->btnDelete.Click();
    EXPECT_TRUE(wizard->Thetas.empty());
    EXPECT_FALSE(wizard->btnEdit.Enabled());
    EXPECT_FALSE(wizard->btnDelete.Enabled());
}

}
}
