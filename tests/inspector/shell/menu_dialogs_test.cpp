#include "shell_fixture.h"

#include "tests/inspector/fixtures/doc_builder.h"
#include "inspector/shell/resource.h"
#include "tests/support/dialog_watch.h"
#include "tests/support/temp_file.h"

#include <commdlg.h>
#include <dlgs.h>

namespace {
using MenuDialogs = ShellTest;

struct AboutBox
{
    HWND owner = nullptr;
    std::string caption;
    std::vector<std::string> texts;  // the centred texts, top to bottom
    bool hasIcon = false;
    std::string okText;
    bool okIsDefault = false;
};

BOOL CALLBACK ReadChild(HWND child, LPARAM data)
{
    AboutBox& box = *reinterpret_cast<AboutBox*>(data);
    LONG style = GetWindowLongA(child, GWL_STYLE);
    char className[16] = "";
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) == SS_CENTER)
        box.texts.push_back(WindowText(child));
    if (lstrcmpiA(className, "Static") == 0 && (style & SS_TYPEMASK) == SS_ICON)
        box.hasIcon = SendMessageA(child, STM_GETICON, 0, 0) != 0;
    return TRUE;
}

TEST_F(MenuDialogs, TheAboutBoxShowsItsTextsAndClosesWithOk)
{
    OpenWindow();
    AboutBox about;
    HWND shown = nullptr;
    {
        DialogWatch watch(sheet().m_hWnd, [&](HWND dialog) {
            shown = dialog;
            about.owner = GetWindow(dialog, GW_OWNER);
            about.caption = WindowText(dialog);
            EnumChildWindows(dialog, ReadChild, reinterpret_cast<LPARAM>(&about));
            HWND ok = GetDlgItem(dialog, IDOK);
            about.okText = WindowText(ok);
            about.okIsDefault = (GetWindowLongA(ok, GWL_STYLE) & BS_DEFPUSHBUTTON) != 0;
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(ok));
        });
        sheet().SendMessage(WM_COMMAND, ID_APP_ABOUT, 0);
        EXPECT_EQ(watch.seen(), 1);
    }
    EXPECT_EQ(about.owner, sheet().m_hWnd);
    EXPECT_EQ(about.caption, "About pagiro");
    EXPECT_EQ(about.texts, (std::vector<std::string>{"LX Document Viewer", "Version 1.0"}));
    EXPECT_TRUE(about.hasIcon);
    EXPECT_EQ(about.okText, "OK");
    EXPECT_TRUE(about.okIsDefault);
    EXPECT_FALSE(IsWindow(shown)) << "OK ended the box";
}

TEST_F(MenuDialogs, TheOpenDialogOpensTheFileTypedIntoIt)
{
    TempFile file;
    file.write(DocumentBuilder().build());
    OpenWindow();
    std::string caption;
    {
        DialogWatch watch(sheet().m_hWnd, [&](HWND dialog) {
            caption = WindowText(dialog);
            HWND name = GetDlgItem(dialog, edt1);
            if (name == nullptr)
                name = GetDlgItem(dialog, cmb13);
            SetWindowTextA(name, file.path().c_str());
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        });
        sheet().SendMessage(WM_COMMAND, ID_FILE_OPEN, 0);
        EXPECT_EQ(watch.seen(), 1) << "the dialog showed no box of its own";
    }
    EXPECT_EQ(caption, "Open");
    ASSERT_NE(sheet().m_pDoc, nullptr);
    std::string name = file.path().substr(file.path().rfind('\\') + 1);
    EXPECT_EQ(Title(), name + " (LX 6.0 format) - LX Document Viewer");
    EXPECT_EQ(sheet().m_mru.m_list.front().str(), file.path());
}
}
