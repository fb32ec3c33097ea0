// tokenscribe's dialogs, made from the program's own templates with its own
// procedures, and its hidden window as the started program makes it.
#include "scribe_fixture.h"

#include "inserters/tokenscribe/compiler_choice.h"
#include "inserters/tokenscribe/program.h"
#include "inserters/tokenscribe/resource.h"
#include "inserters/tokenscribe/shared_procs.h"
#include "tests/support/child_process.h"
#include "tests/support/child_windows.h"
#include "tests/support/dialog_figure.h"
#include "tests/support/fake_editors.h"
#include "tests/support/program_folder.h"
#include "tests/support/registry_fixture.h"

#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

namespace {
const DWORD kDialogStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

std::string Program()
{
    return TestProgramFolder() + "\\tokenscribe.exe";
}

TEST(TokenscribeFigures, TheCompilerChoicesAndAboutDialogsAreAsDrawn)
{
    HMODULE program = LoadLibraryExA(Program().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    struct Case
    {
        int id;
        DLGPROC procedure;
        DialogFigure figure;
    };
    const Case cases[] = {
        {IDD_COMPILERS, CompilerDlgProc,
         {"Compiler Choices", 186, 71, "MS Sans Serif", 8, kDialogStyles,
          {
              {IDOK, "Button", "OK", 129, 7, 50, 14},
              {IDCANCEL, "Button", "Cancel", 129, 24, 50, 14},
              {-1, "Button", "&Compiler", 7, 7, 117, 58},
              {IDC_VISUALCPP, "Button", "Microsoft Visual C++", 15, 18, 106, 11},
              {IDC_BORLANDCPP, "Button", "Borland C++ 4.5", 15, 32, 106, 11},
              {IDC_DELPHI, "Button", "Delphi 2.0", 15, 46, 106, 11},
          }}},
        {IDD_ABOUT, AboutDlgProc, {"About Marrowlane", 237, 60, "MS Sans Serif", 8, kDialogStyles, {
                                       {IDOK, "Button", "&Close", 0, 0, 0, 0},
                                   }}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure.caption);
        HWND dialog = CreateDialogParamA(program, MAKEINTRESOURCEA(c.id), nullptr, c.procedure, 0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(DialogDepartures(dialog, c.figure), std::vector<std::string>());
        EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, IDOK), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        int statics = 0;
        for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            char kind[16] = "";
            GetClassNameA(child, kind, sizeof kind);
            statics += lstrcmpiA(kind, "Static") == 0;
        }
        EXPECT_EQ(statics, c.id == IDD_ABOUT ? 2 : 0);
        if (c.id == IDD_COMPILERS) {
            EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, IDCANCEL), GWL_STYLE) & WS_VISIBLE, 0) << "Cancel is hidden";
            for (int radio : {IDC_VISUALCPP, IDC_BORLANDCPP, IDC_DELPHI})
                EXPECT_EQ(GetWindowLongA(GetDlgItem(dialog, radio), GWL_STYLE) & BS_TYPEMASK, BS_AUTORADIOBUTTON);
        }
        DestroyWindow(dialog);
    }
    FreeLibrary(program);
}

TEST(TokenscribeFigures, TheHiddenWindowStandsAtMinusAHundredAsSmallAsItsFrameAllows)
{
    RegistryFixture registry;
    registry.setDword(HKEY_LOCAL_MACHINE, COMPILER_CHOICE_KEY, COMPILER_CHOICE_VALUE, IDC_DELPHI);
    TestCommandLibraries libraries;
    FakeEditors fakes;
    fakes.openDelphi();
    ChildProcess program(Program());
    HWND inserter = program.waitForWindow(INSERTER_CAPTION);
    ASSERT_NE(inserter, nullptr);
    HWND window = FindWindowA(TOKENSCRIBE_CLASS, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ForeignWindowText(window), "Insert Tokens");
    RECT place;
    GetWindowRect(window, &place);
    EXPECT_EQ(place.left, -100);
    EXPECT_EQ(place.top, -100);
    // Asked for 1 x 1; a sizing frame is never made smaller than the
    // system's least tracking size.
    EXPECT_EQ(place.right - place.left, GetSystemMetrics(SM_CXMINTRACK));
    EXPECT_EQ(place.bottom - place.top, GetSystemMetrics(SM_CYMINTRACK));
    LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_EQ(style & (WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX), WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX);
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
    Click(inserter, KMAC_ID_CLOSE);
    EXPECT_TRUE(program.waitForExit(10000));
}
}
