#include "pagiro_process.h"
#include "tests/inspector/shell/stored_profile.h"

#include "tests/support/doc_builder.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

namespace {
const UINT kUpdateNow = 32775;

// The word processor stand-in as a user starts it beside PAGIRO.
class StandIn
{
public:
    explicit StandIn(const std::string& document)
    {
        std::string commandLine = "\"" LEXARO_STANDIN_EXE "\" \"" + document + "\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info = {};
        if (CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
            CloseHandle(info.hThread);
            m_process = info.hProcess;
            WaitForInputIdle(m_process, 10000);
            for (int step = 0; step < 100 && m_window == nullptr; ++step) {
                m_window = FindWindowA(nullptr, "Lexaro stand-in");
                if (m_window == nullptr)
                    Sleep(50);
            }
        }
    }
    ~StandIn()
    {
        if (m_window != nullptr)
            PostMessageA(m_window, WM_CLOSE, 0, 0);
        if (m_process != nullptr) {
            if (WaitForSingleObject(m_process, 10000) != WAIT_OBJECT_0)
                TerminateProcess(m_process, 1);
            CloseHandle(m_process);
        }
    }
    bool serving() const { return m_window != nullptr; }

private:
    HANDLE m_process = nullptr;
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
        EXPECT_EQ(pagiro.WaitForWindow("pagiro.lxd (LX 6.0 format) - LX Document Viewer"), sheet);
        EXPECT_TRUE(pagiro.Close(sheet));
    }
    char folder[MAX_PATH] = "";
    GetTempPathA(sizeof folder, folder);
    DeleteFileA((std::string(folder) + "pagiro.lxd").c_str());
    ClearProfile();
}
}
