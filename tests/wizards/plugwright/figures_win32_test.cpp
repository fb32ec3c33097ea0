// The four forms as a person sees them on the real windows: their client
// areas in pixels, captions and border icons, the texts and items of their
// controls, where the wizard's picture and buttons and the editor's pictures
// stand, and nothing cut off or overlapping on any page.
#include "wizard_fixture.h"

#include "forms/testing/layout_faults.h"
#include "forms/testing/live_controls.h"
#include "wizards/plugwright/page_flow.h"

namespace plugwright {
namespace {

using Texts = std::vector<std::string>;


class FiguresTest : public WizardTest
{
protected:
    FiguresTest() { Start(); }

    // Each page showing in turn; the project page also with its folder list.
    void ExpectSoundOnEveryPage()
    {
        for (int page = 0; page <= kLastPage; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            wizard->nbWizard.SetPageIndex(page);
            EXPECT_EQ(forms::LayoutFaults(*wizard), Texts());
            if (page == kProjectPage) {
                wizard->sbtnDir.Click();
                ASSERT_TRUE(wizard->dlbDir.Showing());
                EXPECT_EQ(forms::LayoutFaults(*wizard), Texts()) << "with the folder list shown";
                wizard->sbtnDir.Click();
            }
        }
    }
};

TEST_F(FiguresTest, EachFormHasItsClientAreaCaptionAndBorderIcons)
{
    using forms::TBorderIcons;
    const forms::FormFigure figures[] = {
        {&forms->frmWizard, "Vantrell Third Party DLL Wizard", 464, 344, TBorderIcons::SystemMenu},
        {&forms->frmMenuOptions, "Menu and Button Options", 464, 344, TBorderIcons::None},
        {&forms->frmReadme, "Special Notes", 464, 344, TBorderIcons::None},
        {&forms->FrmCode, "Source Code Files Created:", 275, 111, TBorderIcons::SystemMenuAndHelp},
    };
    for (const forms::FormFigure& figure : figures) {
        EXPECT_EQ(forms::FormDepartures(figure), Texts()) << figure.caption;
        EXPECT_EQ(forms::LayoutFaults(*figure.form), Texts()) << figure.caption;
    }
}

TEST_F(FiguresTest, TheWizardsControlsShowTheirTextsAndItems)
{
    struct Text
    {
        forms::TControl* control;
        const char* text;
    };
    const Text texts[] = {
        {&wizard->lblProjName, "Project Name:"},
        {&wizard->lblProjPath, "Project Path:"},
        {&wizard->lblIdentifiers, "Menu / Button Identifiers:"},
        {&wizard->btnEdit, "Edit"},
        {&wizard->btnDelete, "Delete"},
        {&wizard->btnAdd, "Add"},
        {&wizard->lblCommands, "Runetalk Commands:"},
        {&wizard->lblWatch, "Commands to Watch:"},
        {&wizard->btnBack, "< &Back"},
        {&wizard->btnNext, "&Next >"},
        {&wizard->btnCancel, "Cancel"},
        {&options->lblIdentifier, "Unique Identifier Name: "},
        {&options->lblMenuText, "Menu Text:"},
        {&options->lblMenuPos, "Position: "},
        {&options->edMenuPos, "0"},
        {&options->lblMenu, "Menu: "},
        {&options->lblBtnText, "Button Text:"},
        {&options->lblBtnPos, "Position:"},
        {&options->edBtnPos, "0"},
        {&options->lblBmpFile, "Bitmap FileName:"},
        {&options->grpBitmap, "32p x 32p"},
        {&options->lblHint, "Hint:"},
        {&options->btnOK, "OK"},
        {&options->btnCancel, "Cancel"},
        {&forms->frmReadme.Button1, "OK"},
    };
    for (const Text& text : texts)
        EXPECT_EQ(forms::LiveText(*text.control), text.text) << text.control->Name();

    struct Group
    {
        forms::TRadioGroup* group;
        const char* caption;
        Texts items;
    };
    const Group groups[] = {
        {&wizard->rgrpDevPlatform, "Development Platform:", {"C", "Delphi"}},
        {&wizard->rgrpApp, "Application: ", {"Lexaro", "Vizmora"}},
        {&wizard->rgrpAdd, "Add custom Menus or Buttons? ", {"Yes", "No "}},
        {&options->rgrpThetaOptions, "Options", {"Menu Only", "Button Only", "Both"}},
        {&options->rgrpMenuType, "Menu Type ", {"Menu Item", "Popup"}},
    };
    for (const Group& group : groups) {
        EXPECT_EQ(forms::LiveText(*group.group), group.caption);
        EXPECT_EQ(forms::LiveItems(*group.group), group.items) << group.caption;
    }
    EXPECT_EQ(::SendMessageA(wizard->Handle(), DM_GETDEFID, 0, 0),
              MAKELRESULT(::GetDlgCtrlID(wizard->btnNext.Handle()), DC_HASDEFID));
    EXPECT_EQ(::SendMessageA(options->Handle(), DM_GETDEFID, 0, 0),
              MAKELRESULT(::GetDlgCtrlID(options->btnOK.Handle()), DC_HASDEFID));
}

TEST_F(FiguresTest, TheSidePictureStandsLeftOfThePagesAndTheButtonsUnderThem)
{
    RECT picture = forms::LiveBounds(wizard->imgMain);
    std::vector<forms::TControl*> buttons = {&wizard->btnBack, &wizard->btnNext, &wizard->btnCancel};
    LONG buttonsTop = forms::LiveBounds(wizard->btnBack).top;
    for (forms::TControl* button : buttons)
        EXPECT_EQ(forms::LiveBounds(*button).top, buttonsTop) << button->Name();
    EXPECT_LT(picture.bottom, buttonsTop);
    for (forms::TControl* control : wizard->Controls()) {
        if (control->Handle() == nullptr || control == &wizard->imgMain ||
            std::find(buttons.begin(), buttons.end(), control) != buttons.end())
            continue;
        RECT bounds = forms::LiveBounds(*control);
        EXPECT_LT(bounds.bottom, buttonsTop) << control->Name();
        // The commands page takes the picture's room: it is hidden there.
        bool onCommandsPage = control == &wizard->lblCommands || control == &wizard->lbCommands ||
                              control == &wizard->imgCommands || control == &wizard->lblWatchInvite;
        if (!onCommandsPage) {
            EXPECT_GT(bounds.left, picture.right) << control->Name();
        }
    }
}

TEST_F(FiguresTest, TheEditorsPicturesAreSixtyFourPixelsSquareTheMenuPictureBesideTheMenuType)
{
    for (forms::TControl* picture : std::initializer_list<forms::TControl*>{&options->imgMenu, &options->imgBitmap}) {
        RECT bounds = forms::LiveBounds(*picture);
        EXPECT_EQ(bounds.right - bounds.left, 64) << picture->Name();
        EXPECT_EQ(bounds.bottom - bounds.top, 64) << picture->Name();
    }
    RECT menuType = forms::LiveBounds(options->rgrpMenuType);
    RECT menuPicture = forms::LiveBounds(options->imgMenu);
    EXPECT_GE(menuPicture.left, menuType.right);
    EXPECT_LT(menuPicture.top, menuType.bottom);
    EXPECT_GT(menuPicture.bottom, menuType.top);
    RECT panel = forms::LiveBounds(options->grpBitmap);
    RECT bitmap = forms::LiveBounds(options->imgBitmap);
    EXPECT_TRUE(panel.left < bitmap.left && bitmap.right < panel.right && panel.top < bitmap.top &&
                bitmap.bottom < panel.bottom)
        << "the button's picture stands in its panel";
}

TEST_F(FiguresTest, NothingIsCutOffOrOverlapsOnAnyPageOfTheWizard)
{
    ExpectSoundOnEveryPage();
}

TEST_F(FiguresTest, NothingIsCutOffOrOverlapsInTheEditorWithEveryOption)
{
    for (int option = 0; option < 3; ++option) {
        options->rgrpThetaOptions.ClickItem(option);
        EXPECT_EQ(forms::LayoutFaults(*options), Texts()) << option;
    }
}

}
}
