// The controls beyond the first form: up-down and spin button, tree view
// with label editing, pictures, the folder list and the drive box.
#include "forms/directory_list.h"
#include "forms/form.h"
#include "forms/picture.h"
#include "forms/popup_menu.h"
#include "forms/testing/scripted_ui.h"
#include "forms/text_controls.h"
#include "forms/tree_view.h"
#include "forms/updown.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace forms;

namespace {

using Events = std::vector<std::string>;

class TControlsForm : public TForm
{
public:
    TControlsForm() : TForm("frmControls", "Controls", 438, 325)
    {
        Add(edPosition, {9, 8, 53, 20});
        Add(udPosition, {61, 8, 18, 20});
        Add(spnStep, {88, 8, 18, 23});
        Add(tvNodes, {9, 41, 175, 163});
        Add(imgPicture, {193, 41, 56, 52});
        Add(dlbFolders, {193, 98, 228, 130});
        Add(cbDrives, {193, 236, 105, 20});
        udPosition.OnClick = [this] { events.push_back("updown " + std::to_string(udPosition.Position())); };
        spnStep.OnUpClick = [this] { events.push_back("up"); };
        spnStep.OnDownClick = [this] { events.push_back("down"); };
        dlbFolders.OnChange = [this] { events.push_back("folder " + dlbFolders.Directory()); };
        Create();
        Show();
    }

    TEdit edPosition{"edPosition"};
    TUpDown udPosition{"udPosition", edPosition};
    TSpinButton spnStep{"spnStep"};
    TTreeView tvNodes{"tvNodes"};
    TImage imgPicture{"imgPicture"};
    TDirectoryListBox dlbFolders{"dlbFolders"};
    TDriveComboBox cbDrives{"cbDrives", dlbFolders};
    Events events;
};

TEST(UpDown, ArrowsStepWithinTheLimitsShowThePositionAndFireEachClick)
{
    TControlsForm form;
    form.udPosition.SetMin(1);
    form.udPosition.SetMax(2);
    form.udPosition.SetPosition(1);
    form.udPosition.ClickArrow(true);
    form.udPosition.ClickArrow(true);
    EXPECT_EQ(form.edPosition.Text(), "2");
    form.udPosition.ClickArrow(false);
    form.udPosition.ClickArrow(false);
    EXPECT_EQ(form.events, (Events{"updown 2", "updown 2", "updown 1", "updown 1"}));
    form.udPosition.SetPosition(2);
    form.udPosition.SetMax(1);
    EXPECT_EQ(form.udPosition.Position(), 1);
    EXPECT_EQ(form.edPosition.Text(), "1");
}

TEST(UpDown, AMouseClickOnAnArrowStepsAndFiresOnce)
{
    TControlsForm form;
    form.udPosition.SetMax(5);
    form.udPosition.SetPosition(2);
    RECT bounds;
    ::GetClientRect(form.udPosition.Handle(), &bounds);
    LPARAM upperArrow = MAKELPARAM(bounds.right / 2, bounds.bottom / 4);
    ::SendMessageA(form.udPosition.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, upperArrow);
    ::SendMessageA(form.udPosition.Handle(), WM_LBUTTONUP, 0, upperArrow);
    EXPECT_EQ(form.udPosition.Position(), 3);
    EXPECT_EQ(form.edPosition.Text(), "3");
    EXPECT_EQ(form.events, (Events{"updown 3"}));
}

TEST(SpinButton, EachArrowFiresItsOwnEventAndADisabledOneNone)
{
    TControlsForm form;
    NMUPDOWN step = {};
    step.hdr = {form.spnStep.Handle(), static_cast<UINT_PTR>(::GetDlgCtrlID(form.spnStep.Handle())),
                static_cast<UINT>(UDN_DELTAPOS)};
    step.iDelta = 1;
    ::SendMessageA(form.Handle(), WM_NOTIFY, step.hdr.idFrom, reinterpret_cast<LPARAM>(&step));
    step.iDelta = -1;
    ::SendMessageA(form.Handle(), WM_NOTIFY, step.hdr.idFrom, reinterpret_cast<LPARAM>(&step));
    form.spnStep.SetEnabled(false);
    form.spnStep.ClickUp();
    EXPECT_EQ(form.events, (Events{"up", "down"}));
}

TEST(TreeView, NodesKnowTheirLevelParentAndChildrenAndGoWithTheirChildren)
{
    TControlsForm form;
    TTreeView& tree = form.tvNodes;
    TTreeNode root = tree.AddRoot("Lexaro");
    TTreeNode entry = tree.AddChild(root, "DLL1");
    TTreeNode leaf = tree.AddChild(entry, "c:\\one.dll");
    tree.AddChild(root, "DLL2");
    TTreeNode second = tree.AddRoot("Vizmora");
    EXPECT_EQ(tree.Level(leaf), 2);
    EXPECT_EQ(tree.Parent(leaf), entry);
    EXPECT_EQ(tree.ChildCount(root), 2);
    EXPECT_EQ(tree.ChildCount(nullptr), 2);
    EXPECT_EQ(tree.NodeText(tree.NextSibling(entry)), "DLL2");
    tree.Delete(entry);
    EXPECT_EQ(tree.ChildCount(root), 1);
    EXPECT_EQ(tree.NodeText(tree.FirstChild(root)), "DLL2");
    std::vector<std::string> changes;
    tree.OnChange = [&](TTreeNode node) { changes.push_back(tree.NodeText(node)); };
    tree.SetSelected(second);
    EXPECT_EQ(tree.Selected(), second);
    EXPECT_EQ(changes, (std::vector<std::string>{"Vizmora"}));
}

TEST(TreeView, LabelsAreEditedOnlyWhileNotReadOnlyAndACancelledEditChangesNothing)
{
    TControlsForm form;
    TTreeView& tree = form.tvNodes;
    tree.LabelMaxLength = 254;
    TTreeNode node = tree.AddRoot("old");
    std::vector<std::string> edited;
    tree.OnEdited = [&](TTreeNode, std::string& text) { edited.push_back(text); };
    tree.SetReadOnly(true);
    EXPECT_FALSE(tree.EditText(node));
    tree.SetReadOnly(false);
    ASSERT_TRUE(tree.EditText(node));
    EXPECT_EQ(::SendMessageA(tree.LabelEditor(), EM_GETLIMITTEXT, 0, 0), 254);
    ::SetWindowTextA(tree.LabelEditor(), "escaped");
    ::SendMessageA(tree.LabelEditor(), WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(tree.LabelEditor(), nullptr);
    ASSERT_TRUE(tree.EditText(node));
    ::SetWindowTextA(tree.LabelEditor(), "cancelled");
    tree.EndEdit(true);
    EXPECT_EQ(tree.NodeText(node), "old");
    ASSERT_TRUE(tree.EditText(node));
    ::SetWindowTextA(tree.LabelEditor(), "new");
    tree.EndEdit(false);
    EXPECT_EQ(tree.NodeText(node), "new");
    EXPECT_EQ(edited, (std::vector<std::string>{"new"}));
}

TEST(PopupMenu, AnItemChosenWhileDisabledDoesNothing)
{
    TMenuItem item("mnuBrowse", "&Browse");
    int clicks = 0;
    item.OnClick = [&] { ++clicks; };
    item.Enabled = false;
    item.Click();
    item.Enabled = true;
    item.Click();
    EXPECT_EQ(clicks, 1);
}

// A 2 x 3 bitmap file of 24-bit pixels.
void WriteBitmapFile(const std::string& path)
{
    const int width = 2, height = 3, rowBytes = 8;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + rowBytes * height;
    std::vector<unsigned char> pixels(rowBytes * height, 0x80);
    FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&info, sizeof info, 1, out);
    std::fwrite(pixels.data(), 1, pixels.size(), out);
    std::fclose(out);
}

TEST(Picture, LoadsABitmapFileAndReportsAFileThatIsNone)
{
    ScriptedUi ui;
    TControlsForm form;
    ScratchFolder scratch;
    std::string good = scratch.path() + "\\picture.bmp";
    std::string bad = scratch.path() + "\\not_a_picture.bmp";
    WriteBitmapFile(good);
    WriteWholeFile(bad, "not a bitmap");
    EXPECT_TRUE(form.imgPicture.LoadFromFile(good));
    EXPECT_EQ(form.imgPicture.PictureSize().cx, 2);
    EXPECT_EQ(form.imgPicture.PictureSize().cy, 3);
    EXPECT_FALSE(form.imgPicture.TryLoadFromFile(""));
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_FALSE(form.imgPicture.LoadFromFile(bad));
    EXPECT_TRUE(form.imgPicture.Empty());
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].caption, "Error");
    EXPECT_NE(ui.Boxes()[0].text.find(bad), std::string::npos);
}

TEST(DirectoryList, ListsTheOpenFoldersThenTheSubfoldersAndOpensEither)
{
    TControlsForm form;
    ScratchFolder scratch;
    const std::string& root = scratch.path();
    ::CreateDirectoryA((root + "\\beta").c_str(), nullptr);
    ::CreateDirectoryA((root + "\\alpha").c_str(), nullptr);
    form.dlbFolders.SetDirectory(root + "\\");
    EXPECT_EQ(form.dlbFolders.Directory(), root);
    std::vector<std::string> items = form.dlbFolders.Items();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0], root.substr(0, 3));
    EXPECT_EQ(std::vector<std::string>(items.end() - 2, items.end()), (std::vector<std::string>{"alpha", "beta"}));
    form.dlbFolders.OpenEntry(static_cast<int>(items.size()) - 2);
    EXPECT_EQ(form.dlbFolders.Directory(), root + "\\alpha");
    form.dlbFolders.OpenEntry(0);
    EXPECT_EQ(form.dlbFolders.Directory(), root.substr(0, 3));
    EXPECT_EQ(form.events, (Events{"folder " + root, "folder " + root + "\\alpha", "folder " + root.substr(0, 3)}));
}

TEST(DriveBox, ListsUpperCaseDrivesAndMovesTheFolderListToTheDriveChosen)
{
    TControlsForm form;
    std::vector<std::string> drives = form.cbDrives.Items();
    ASSERT_FALSE(drives.empty());
    for (const std::string& drive : drives) {
        EXPECT_EQ(drive.size(), 2u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(drive[0]))) << drive;
    }
    int z = form.cbDrives.IndexOf("Z:");
    ASSERT_GE(z, 0);
    form.cbDrives.ChooseItem(z);
    EXPECT_EQ(form.dlbFolders.Directory().substr(0, 3), "Z:\\");
}

}
