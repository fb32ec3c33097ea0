#include "test_targets.h"

#include "inserters/autoscribe/autoscribe_state.h"
#include "inserters/autoscribe/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string ProgramString(UINT id)
{
    char text[256] = "";
    LoadStringA(g_hInstance, id, text, sizeof text);
    return text;
}

INT_PTR CALLBACK QuietDialog(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// A row copied from its neighbour and not quite mended would type into one
// environment and speak of another.
TEST(TargetEnvironmentsTest, EachRowNamesOneEnvironmentThroughout)
{
    HWND paste = CreateDialogParamA(g_hInstance, MAKEINTRESOURCEA(IDD_PASTE), nullptr, QuietDialog, 0);
    ASSERT_NE(paste, nullptr);
    const std::string kTitlePrefix = "OLE Code Inserter for ";
    for (const char* name : {"Delphi", "Visual Basic", "Tabulon", "Excel", "Ledgerine"}) {
        SCOPED_TRACE(name);
        const TargetEnvironment* row = nullptr;
        for (const TargetEnvironment& target : kTargetEnvironments) {
            if (ProgramString(target.identity.titleId) == kTitlePrefix + name)
                row = &target;
        }
        ASSERT_NE(row, nullptr);
        std::string gone = std::string("Error: ") + name + " is no longer running";
        EXPECT_EQ(ProgramString(row->identity.goneMessageId).substr(0, gone.size()), gone);
        char button[64] = "";
        GetDlgItemTextA(paste, row->identity.pasteButton, button, sizeof button);
        std::string label = button;
        size_t mnemonic = label.find('&');
        if (mnemonic != std::string::npos)
            label.erase(mnemonic, 1);
        EXPECT_EQ(label, name);
    }
    DestroyWindow(paste);
}
}
