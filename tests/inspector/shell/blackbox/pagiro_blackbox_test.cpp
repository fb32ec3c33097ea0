/*
 * Starts the real program on a file and checks what a user would meet: the window title, the
 * reachable pages, the message box for a refused file, and what is left in the stored profile. The
 * profile is cleared around each test, so stored values come from that run. They are read after
 * Close has seen the process end, because the settings are written at the end.
 */
#include "pagiro_process.h"
#include "tests/inspector/shell/stored_profile.h"

#include "examples/example_document.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

namespace {
const std::string kCaption = "LX Document Viewer";

class Pagiro : public ::testing::Test
{
protected:
    void SetUp() override { ClearProfile(); }
    void TearDown() override { ClearProfile(); }
};

// The part after the last backslash, which is what the title shows; a path without one is returned
// whole.
std::string NameOf(const std::string& path)
{
    return path.substr(path.rfind('\\') + 1);
}

TEST_F(Pagiro, StartsWithTheFileItNamesAndStoresTheSettingsAtTheEnd)
{
    TempFile example;
    ASSERT_TRUE(WriteExampleDocument(example.path()));
    PagiroProcess pagiro(example.path());
    ASSERT_TRUE(pagiro.started());
    HWND sheet = pagiro.WaitForWindow(NameOf(example.path()) + " (LX 7.0 format) - " + kCaption);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(TextOf(GetDlgItem(sheet, IDCANCEL)), "&Close");
    EXPECT_EQ(TextOf(GetDlgItem(sheet, 1009)), "Back");

    // Every page is reachable, with its lists.
    const std::pair<int, int> pageLists[] = {{0, 1006}, {1, 1000}, {2, 1003}, {3, 1016}, {4, 1013}};
    // Each pair is a page index and the id of a list on that page. They are plain numbers here, so
    // renumbering pages or controls has to be repeated in this table.
    for (const auto& pageList : pageLists) {
        HWND page = ActivatePage(sheet, pageList.first);
        ASSERT_NE(page, nullptr) << pageList.first;
        EXPECT_NE(GetDlgItem(page, pageList.second), nullptr) << pageList.first;
    }

    ASSERT_TRUE(pagiro.Close(sheet));
    EXPECT_EQ(pagiro.exitCode(), 0u);
    // Nothing was stored before the start, so these are the program's own defaults written back.
    // The filter value below has its low 19 bits set, 0 to 18.
    EXPECT_EQ(StoredDword("Settings", "Hex"), 1u);
    EXPECT_EQ(StoredDword("Settings", "Update Interval"), 60u);
    // The LX page was shown: closing applied its rows, which name no group
    // from 0xE3 on.
    EXPECT_EQ(StoredDword("Settings", "LX Filter Flags 1"), 0x0007FFFFu);
    EXPECT_EQ(StoredString("Recent Files", "File_1"), example.path());
    EXPECT_EQ(StoredString("Recent Files", "File_2"), "");
}

// A non-zero key in the header is what makes the program refuse the document.
TEST_F(Pagiro, ARefusedFileShowsItsBoxAndLeavesNoFileOpen)
{
    TempFile encrypted;
    DocumentBuilder builder;
    builder.header.encryptionKey = 0x55AA;
    encrypted.write(builder.build());
    PagiroProcess pagiro(encrypted.path());
    ASSERT_TRUE(pagiro.started());
    std::string caption, text;
    HWND box = pagiro.WaitForMessageBox(&caption, &text);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(caption, "Error");
    EXPECT_EQ(text, "Document is encrypted");
    // Posted, so the test does not wait on the box's own message loop. The main window is looked
    // for once the box is answered, and its bare caption shows that no file is open.
    PostMessageW(box, WM_COMMAND, IDOK, 0);

    HWND sheet = pagiro.WaitForWindow(kCaption);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(pagiro.Close(sheet));
    // A refused file must not enter the recent list.
    EXPECT_EQ(StoredString("Recent Files", "File_1"), "");
}

TEST_F(Pagiro, APathInQuotesWithSpacesOpens)
{
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    // The process id keeps the folder name apart from that of another test run at the same time.
    std::string spaced = std::string(folder) + "pagiro example " + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(spaced.c_str(), nullptr));
    std::string path = spaced + "\\Quarterly Letter.lxd";
    ASSERT_TRUE(WriteExampleDocument(path));
    {
        // The inner block ends the process before the file and folder are removed. The quotes
        // belong to the command line: without them the spaces would split the path, and the recent
        // list must store it without them.
        PagiroProcess pagiro("\"" + path + "\"");
        HWND sheet = pagiro.WaitForWindow("Quarterly Letter.lxd (LX 7.0 format) - " + kCaption);
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(pagiro.Close(sheet));
    }
    EXPECT_EQ(StoredString("Recent Files", "File_1"), path);
    // The file goes first, because RemoveDirectoryA fails on a folder that is not empty.
    DeleteFileA(path.c_str());
    RemoveDirectoryA(spaced.c_str());
}
}
