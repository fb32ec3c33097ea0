// The pages of the real PAGIRO.exe read and clicked from outside: a packet's
// details, a code's details with its references, and the jumps from them and
// from the Corruption page, with Back.
#include "pagiro_process.h"
#include "tests/inspector/shell/stored_profile.h"

#include "examples/example_document.h"
#include "inspector/docformat/decoder_types.h"
#include "inspector/shell/resource.h"
#include "tests/inspector/shell/sample_files.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using Lines = std::vector<std::string>;

// Each test starts its own process on a file and works through window messages. The process reads
// and writes the stored profile, so the profile is cleared on both sides of a test to keep
// settings from leaking between tests.
class PagiroPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing comes first, or it would remove the value stored next. Both must happen before
        // Open starts the process, which takes its settings from the profile.
        ClearProfile();
        const DWORD formatted = 0;  // details with their link lines
        StoreValue("Settings", "Hex", REG_DWORD, &formatted, sizeof formatted);
    }
    void TearDown() override { ClearProfile(); }

    // Starts PAGIRO on the file and waits for its sheet; format: "7.0" for a
    // compound document, "6.0" for a plain one.
    HWND Open(const std::string& path, const char* format)
    {
        // The title shows the bare file name. If the path has no backslash, rfind gives npos, npos
        // + 1 is 0, and the whole path is used.
        pagiro = std::make_unique<PagiroProcess>(path);
        std::string name = path.substr(path.rfind('\\') + 1);
        return pagiro->WaitForWindow(name + " (LX " + format + " format) - LX Document Viewer");
    }
    HWND OpenExample()
    {
        // A failed write also gives NULL, so one ASSERT_NE in the test covers both the file and
        // the window.
        return WriteExampleDocument(example.path()) ? Open(example.path(), "7.0") : nullptr;
    }
    // Gives LB_ERR, which is -1, when the list has no selection.
    int Selected(HWND page, int listId)
    {
        return static_cast<int>(SendMessageW(GetDlgItem(page, listId), LB_GETCURSEL, 0, 0));
    }
    bool BackEnabled(HWND sheet) { return IsWindowEnabled(GetDlgItem(sheet, IDC_BACK)) != FALSE; }

    // Declared before the process, so it is destroyed after it and the file outlives its reader.
    TempFile example;
    std::unique_ptr<PagiroProcess> pagiro;
};

// Index of the first line that contains the text, or -1. Tests search for lines this way where the
// position depends on the document, and must check for -1 before using the result as a selection.
int LineWith(const Lines& lines, const std::string& text)
{
    auto found = std::find_if(lines.begin(), lines.end(),
                              [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
}

TEST_F(PagiroPages, ThePrefixPageShowsTheSelectedPacketsDetails)
{
    HWND sheet = OpenExample();
    ASSERT_NE(sheet, nullptr);
    HWND prefix = ActivatePage(sheet, PAGE_PREFIX);
    Lines packets = ListLines(GetDlgItem(prefix, IDC_PACKET_LIST));
    int packet = LineWith(packets, " 4) Style Data");
    ASSERT_GE(packet, 0) << ::testing::PrintToString(packets);

    // The notification is sent, not posted, so the page has handled it and filled the details
    // before they are read.
    ChooseLine(prefix, IDC_PACKET_LIST, packet, LBN_SELCHANGE);
    Lines details = ListLines(GetDlgItem(prefix, IDC_DETAIL_LIST));
    EXPECT_GE(LineWith(details, "Style name: Heading 1"), 0) << ::testing::PrintToString(details);
    EXPECT_TRUE(pagiro->Close(sheet));
}

// Follows a link out and back. The target is taken from the link line's own item data, so the test
// does not depend on which packet the example's font uses.
TEST_F(PagiroPages, ACodesReferenceJumpsToItsPacketAndBackReturnsToTheCode)
{
    HWND sheet = OpenExample();
    ASSERT_NE(sheet, nullptr);
    HWND codes = ActivatePage(sheet, PAGE_CODES);
    int function = LineWith(ListLines(GetDlgItem(codes, IDC_CODE_LIST)), "Font Face Change");
    ASSERT_GE(function, 0);

    ChooseLine(codes, IDC_CODE_LIST, function, LBN_SELCHANGE);
    HWND detailList = GetDlgItem(codes, IDC_DETAIL_LIST);
    Lines details = ListLines(detailList);
    ASSERT_FALSE(details.empty());
    // 0xD41A is the group byte 0xD4 followed by the subfunction 0x1A.
    EXPECT_EQ(details[0], "Variable Len Code: 0xD41A");
    int reference = LineWith(details, "PFX Ref 0 is ID ");
    ASSERT_GE(reference, 0) << ::testing::PrintToString(details);
    // The item data combines a flag with a target: LINE_LINK marks the line as a jump, and the
    // bits under LINE_TARGET_MASK give the line in the packet list.
    LRESULT data = SendMessageW(detailList, LB_GETITEMDATA, static_cast<WPARAM>(reference), 0);
    ASSERT_TRUE(data & LINE_LINK);
    EXPECT_FALSE(BackEnabled(sheet));

    ChooseLine(codes, IDC_DETAIL_LIST, reference, LBN_DBLCLK);
    EXPECT_EQ(ActivePageIndex(sheet), PAGE_PREFIX);
    HWND prefix = ActivePage(sheet);
    EXPECT_EQ(Selected(prefix, IDC_PACKET_LIST), static_cast<int>(data & LINE_TARGET_MASK));
    EXPECT_TRUE(BackEnabled(sheet));

    PressButton(sheet, IDC_BACK);
    EXPECT_EQ(ActivePageIndex(sheet), PAGE_CODES);
    EXPECT_EQ(Selected(codes, IDC_CODE_LIST), function);
    // Back has to restore the details along with the selection, and it uses up the one noted
    // place, so the button is disabled again.
    EXPECT_EQ(ListLines(detailList), details);
    EXPECT_FALSE(BackEnabled(sheet));
    EXPECT_TRUE(pagiro->Close(sheet));
}

TEST_F(PagiroPages, ACorruptDocumentsMismatchJumpsToThePacketAndBack)
{
    TempFile miscounted;
    miscounted.write(MiscountedDocument());
    HWND sheet = Open(miscounted.path(), "6.0");
    ASSERT_NE(sheet, nullptr);
    HWND corruption = ActivatePage(sheet, PAGE_CORRUPTION);
    EXPECT_EQ(ListLines(GetDlgItem(corruption, IDC_CORRUPTION_LIST)),
              (Lines{"Prefix ID#0002 Use Packet=3, Calc=0 Hidden Packet=0, Calc=0. Type (Desired Font)",
                     "Document CORRUPT"}));

    ChooseLine(corruption, IDC_CORRUPTION_LIST, 0, LBN_DBLCLK);
    EXPECT_EQ(ActivePageIndex(sheet), PAGE_PREFIX);
    HWND prefix = ActivePage(sheet);
    EXPECT_EQ(Selected(prefix, IDC_PACKET_LIST), 2);
    EXPECT_FALSE(ListLines(GetDlgItem(prefix, IDC_DETAIL_LIST)).empty());

    PressButton(sheet, IDC_BACK);
    EXPECT_EQ(ActivePageIndex(sheet), PAGE_CORRUPTION);
    // The selection on the Corruption page must survive the trip, so the user can go on from the
    // same message.
    EXPECT_EQ(Selected(corruption, IDC_CORRUPTION_LIST), 0);
    EXPECT_FALSE(BackEnabled(sheet));
    EXPECT_TRUE(pagiro->Close(sheet));
}
}
