#include "pagiro_process.h"
#include "tests/inspector/shell/stored_profile.h"

#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

namespace {
// The command's number, posted to the sheet just as a menu choice would arrive.
const UINT kUpdateNow = 32775;

// The word processor stand-in as a user starts it beside PAGIRO.
class StandIn
{
public:
    explicit StandIn(const std::string& document) : m_process(LEXARO_STANDIN_EXE, "\"" + document + "\"")
    {
        m_process.waitForInputIdle();
        m_window = m_process.waitForWindow("Lexaro stand-in", true);
    }
    ~StandIn()
    {
        // Asks the window to close and allows 10 seconds, so the process normally ends by itself.
        if (m_window != nullptr)
            PostMessageA(m_window, WM_CLOSE, 0, 0);
        m_process.waitForExit(10000);
    }
    bool serving() const { return m_window != nullptr; }

private:
    ChildProcess m_process;  // ended on teardown if it will not close
    HWND m_window = nullptr;
};

TEST(PagiroUpdateNow, OpensTheDocumentTheWordProcessorSaved)
{
    ClearProfile();
    TempFile saved(".src");
    DocumentBuilder builder;
    builder.documentArea = {'H', 'i'};
    saved.write(builder.build());
    StandIn standIn(saved.path());
    ASSERT_TRUE(standIn.serving());

    {
        PagiroProcess pagiro("");
        HWND sheet = pagiro.WaitForWindow("LX Document Viewer");
        ASSERT_NE(sheet, nullptr);
        PostMessageA(sheet, WM_COMMAND, kUpdateNow, 0);
        // The same handle must come back under the new title: the document opens in the existing
        // sheet, not in a second window.
        EXPECT_EQ(pagiro.WaitForWindow("pagiro.lxd (LX 6.0 format) - LX Document Viewer"), sheet);
        EXPECT_TRUE(pagiro.Close(sheet));
    }
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    DeleteFileA((std::string(folder) + "pagiro.lxd").c_str());
    ClearProfile();
}
}
