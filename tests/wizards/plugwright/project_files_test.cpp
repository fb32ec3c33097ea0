// The generated project's files as golden texts, with marker templates
// ("<temp1.c>") so that every byte of every file is known.
#include "tests/wizards/plugwright/item_fixture.h"
#include "wizards/plugwright/project_files.h"

#include <gtest/gtest.h>

#include <map>

namespace plugwright {
namespace {

std::optional<std::string> MarkerTemplate(const std::string& name)
{
    return "<" + name + ">\r\n";
}

// Three items (a popup under Tools, an item with a button under it, a
// button alone without a bitmap) and one watched command.
struct DemoProject
{
    TThetaList items = Items({
        MenuItem("Tools2", "Dev Tools", "LX_ToolsMenu", -1, true, "Developer tools"),
        WithButton(MenuItem("Run", "Run", "Tools2", 0, false, "Runs it"), "Run it", "C:\\art\\run.bmp"),
        ButtonItem("Bar", "Bar", "", "A bar"),
    });
    TProjectChoices Choices(TargetPlatform platform) const
    {
        TProjectChoices choices;
        choices.platform = platform;
        choices.project = "Demo";
        choices.folder = "C:\\p\\";
        choices.addItems = true;
        choices.items = &items;
        choices.identifierCount = 3;
        choices.watched = {"FileOpen"};
        return choices;
    }
};

std::map<std::string, std::string> FilesOf(const TProjectFiles& project)
{
    std::map<std::string, std::string> files;
    for (const TGeneratedFile& file : project.files)
        files[file.fileName] = file.text;
    return files;
}

TEST(ProjectFiles, CProjectGolden)
{
    DemoProject demo;
    TProjectFiles project = ProjectFiles(demo.Choices(PlatformC), MarkerTemplate);
    ASSERT_EQ(project.files.size(), 4u);
    EXPECT_TRUE(project.missingTemplates.empty());
    std::map<std::string, std::string> files = FilesOf(project);

    EXPECT_EQ(files["C:\\p\\Demo.c"],
              Lines({
                  "#include <windows.h>",
                  "#include <malloc.h>",
                  "#include \"scwin32.h\"",
                  "#include \"sctypes.h\"",
                  "#include \"lxlx7us.h\"",
                  "#include \"Demo.h\"",
                  "<temp1.c>",
                  "\tif( lstrcmpi(szAppName, \"Lexaro\") ==0 )",
                  "\t{",
                  "\t\t/*Theta ID for Dev Tools*/",
                  "\t\tTools2=CreateTheta(\"Tools2\", aAppAtom, \"Dev Tools\", NULL, \"Developer tools\", NULL, 0, TRUE);",
                  "\t\t/*Theta ID for Run*/",
                  "\t\tRun=CreateTheta(\"Run\", aAppAtom, \"Run\", \"Run it\", \"Runs it\", \"BMP_Run\", 0, TRUE);",
                  "\t\t/*Theta ID for */",
                  "\t\tBar=CreateTheta(\"Bar\", aAppAtom, NULL, \"Bar\", \"A bar\", \"BMP_Bar\", 0, TRUE);",
                  "\t\treturn 1;",
                  "\t}",
                  "\telse",
                  "<temp2.c>",
                  "\tif( lpRetData->lpTokenData->wTokenID  == MENULOAD_TKN)",
                  "\t{",
                  "\t\tMenuHandle =(WMEMOBJECT) lpRetData->lpTokenData->DataBlock[0].uData.dwValue;",
                  "\t\tlpfnKpidMenuCreatePopup(MenuHandle, Tools2, LXMF_POPUP);",
                  "\t\tlpfnKpidMenuItemInsert(MenuHandle, LX_ToolsMenu, LXMF_POPUP | LXMF_BYPOSITION, (WORD)-1, Tools2, 0, NULL, 0);",
                  "\t\tlpfnKpidMenuItemInsert(MenuHandle, Tools2, LXMF_BYPOSITION, (WORD)0, Run, 0, NULL, 0);",
                  "\t}",
                  "",
                  "\tif( lpRetData->lpTokenData->wTokenID  == BBARLOAD_TKN)",
                  "\t{",
                  "\t\tlpfnK6wzToaz((LPWZ)((LPLXBBAR_THIRDPARTY) lpRetData->lpTokenData->DataBlock[0].uData.lpvPtr)->lpwzName, szBuf);",
                  "\t\tif(lstrcmpi(szBuf, \"Tessary Bar\") !=0 )",
                  "\t\t{",
                  "\t\t\tTBarInfo.hwnd =(HWND)((LPLXBBAR_THIRDPARTY) lpRetData->lpTokenData->DataBlock[0].uData.lpvPtr)->hwnd;",
                  "\t\t\tTBarInfo.hds =(HDS)((LPLXBBAR_THIRDPARTY) lpRetData->lpTokenData->DataBlock[0].uData.lpvPtr)->hds;",
                  "\t\t\tSendMessage(TBarInfo.hwnd, PIDBBM_BTN_INSERT, Run, MAKELPARAM(BB_INSERTBEFOREPOSITION, 0));",
                  "\t\t\tSendMessage(TBarInfo.hwnd, PIDBBM_BTN_INSERT, Bar, MAKELPARAM(BB_INSERTBEFOREPOSITION, 0));",
                  "\t\t}",
                  "\t}",
                  "",
                  "\tif( lpRetData->lpTokenData->wTokenID  == Tools2)",
                  "\t{",
                  "\t\t/*Enter the code that will be called when your menu or button is selected*/",
                  "\t\tMessageBox(NULL, \"Tools2\", \"Menu\", MB_OK);",
                  "\t\treturn DLL_HAN_NO_ERROR;",
                  "\t}",
                  "",
                  "\tif( lpRetData->lpTokenData->wTokenID  == Run)",
                  "\t{",
                  "\t\t/*Enter the code that will be called when your menu or button is selected*/",
                  "\t\tMessageBox(NULL, \"Run\", \"Menu\", MB_OK);",
                  "\t\treturn DLL_HAN_NO_ERROR;",
                  "\t}",
                  "",
                  "\tif( lpRetData->lpTokenData->wTokenID  == Bar)",
                  "\t{",
                  "\t\t/*Enter the code that will be called when your menu or button is selected*/",
                  "\t\tMessageBox(NULL, \"Bar\", \"Menu\", MB_OK);",
                  "\t\treturn DLL_HAN_NO_ERROR;",
                  "\t}",
                  "",
                  "\tif( lpRetData->lpTokenData->wTokenID  == LX_FileOpen)",
                  "\t{",
                  "\t\t/*Enter the code that will be called when this command is captured*/",
                  "\t\tMessageBox(NULL, \"FileOpen\", \"Menu\", MB_OK);",
                  "\t\treturn DLL_HAN_NOT_HANDLED;",
                  "\t}",
                  "",
                  "<temp3.c>",
              }));
    EXPECT_EQ(files["C:\\p\\Demo.h"], Lines({
                                           "#include \"scwin32.h\"",
                                           "",
                                           "char szAppName[] = \"Demo\";",
                                           "ATOM aMyAppAtom, aAppAtom;",
                                           "DTHETAID Tools2, Run, Bar;",
                                           "<temp1.h>",
                                       }));
    EXPECT_EQ(files["C:\\p\\Demo.def"], Lines({"LIBRARY Demo", "<temp1.def>"}));
    EXPECT_EQ(files["C:\\p\\Demo.rc"], Lines({"BMP_Run\tBITMAP\t\"C:\\\\art\\\\run.bmp\""}));
}

TEST(ProjectFiles, PascalProjectGolden)
{
    DemoProject demo;
    TProjectFiles project = ProjectFiles(demo.Choices(PlatformDelphi), MarkerTemplate);
    ASSERT_EQ(project.files.size(), 3u);
    std::map<std::string, std::string> files = FilesOf(project);

    EXPECT_EQ(files["C:\\p\\Demotph.pas"],
              Lines({
                  "Unit Demotph;",
                  "",
                  "Interface",
                  "",
                  "Uses",
                  "\tSysUtils, Windows, Dialogs, Scwin32, lxlx7us;",
                  "",
                  "Const",
                  "\tsAppName = 'Demo';",
                  "",
                  "Var",
                  "\tTools2, Run, Bar: DTHETAID;",
                  "<temp1.pas>",
                  "\tif( lstrcmpi(szAppName, 'Lexaro') =0 )then",
                  "\tBegin",
                  "\t\t{Theta ID for Dev Tools}",
                  "\t\tTools2:=CreateTheta('Tools2', aAppAtom, 'Dev Tools', nil, 'Developer tools', nil, 0, TRUE);",
                  "\t\t{Theta ID for Run}",
                  "\t\tRun:=CreateTheta('Run', aAppAtom, 'Run', 'Run it', 'Runs it', 'BMP_Run', 0, TRUE);",
                  "\t\t{Theta ID for }",
                  "\t\tBar:=CreateTheta('Bar', aAppAtom, nil, 'Bar', 'A bar', 'BMP_Bar', 0, TRUE);",
                  "\t\tresult:=  1;",
                  "\tEnd",
                  "\telse",
                  "<temp2.pas>",
                  "\tif( lpRetData^.lpTokenData^.wTokenID  = MENULOAD_TKN)then",
                  "\tBegin",
                  "\t\tMenuHandle :=WMEMOBJECT( lpRetData^.lpTokenData^.DataBlock[0].dwValue);",
                  "\t\tKpidMenuCreatePopup(MenuHandle, Tools2, LXMF_POPUP);",
                  "\t\tKpidMenuItemInsert(MenuHandle, LX_ToolsMenu, LXMF_POPUP or LXMF_BYPOSITION, WORD(-1), Tools2, 0, nil, 0);",
                  "\t\tKpidMenuItemInsert(MenuHandle, Tools2, LXMF_BYPOSITION, WORD(0), Run, 0, nil, 0);",
                  "\tEnd;",
                  "",
                  "\tif( lpRetData^.lpTokenData^.wTokenID  = BBARLOAD_TKN)then",
                  "\tBegin",
                  "\t\tK6wzToaz(LPWZ(LPLXBBAR_THIRDPARTY( lpRetData^.lpTokenData^.DataBlock[0].lpvPtr)^.lpwzName), szBuf);",
                  "\t\tif(lstrcmpi(szBuf, 'Tessary Bar') <>0 )then",
                  "\t\tBegin",
                  "\t\t\tTBarInfo.hwnd :=HWND(LPLXBBAR_THIRDPARTY( lpRetData^.lpTokenData^.DataBlock[0].lpvPtr)^.hwnd);",
                  "\t\t\tTBarInfo.hds :=HDS(LPLXBBAR_THIRDPARTY( lpRetData^.lpTokenData^.DataBlock[0].lpvPtr)^.hds);",
                  "\t\t\tSendMessage(TBarInfo.hwnd, PIDBBM_BTN_INSERT, Run, MAKELPARAM(BB_INSERTBEFOREPOSITION, 0));",
                  "\t\t\tSendMessage(TBarInfo.hwnd, PIDBBM_BTN_INSERT, Bar, MAKELPARAM(BB_INSERTBEFOREPOSITION, 0));",
                  "\t\tEnd;",
                  "\tEnd;",
                  "",
                  "\tif( lpRetData^.lpTokenData^.wTokenID  = Tools2)then",
                  "\tBegin",
                  "\t\t{Enter the code that will be called when your menu or button is selected}",
                  "\t\tShowMessage('Tools2');",
                  "\t\tresult:=  DLL_HAN_NO_ERROR;",
                  "\t\texit;",
                  "\tEnd;",
                  "",
                  "\tif( lpRetData^.lpTokenData^.wTokenID  = Run)then",
                  "\tBegin",
                  "\t\t{Enter the code that will be called when your menu or button is selected}",
                  "\t\tShowMessage('Run');",
                  "\t\tresult:=  DLL_HAN_NO_ERROR;",
                  "\t\texit;",
                  "\tEnd;",
                  "",
                  "\tif( lpRetData^.lpTokenData^.wTokenID  = Bar)then",
                  "\tBegin",
                  "\t\t{Enter the code that will be called when your menu or button is selected}",
                  "\t\tShowMessage('Bar');",
                  "\t\tresult:=  DLL_HAN_NO_ERROR;",
                  "\t\texit;",
                  "\tEnd;",
                  "",
                  "\tif( lpRetData^.lpTokenData^.wTokenID  = LX_FileOpen)then",
                  "\tBegin",
                  "\t\t{Enter the code that will be called when this command is captured}",
                  "\t\tShowMessage('FileOpen');",
                  "\t\tresult:=  DLL_HAN_NOT_HANDLED;",
                  "\t\texit;",
                  "\tEnd;",
                  "",
                  "<temp3.pas>",
              }));
    EXPECT_EQ(files["C:\\p\\Demo.dpr"], Lines({
                                             "library Demo;",
                                             "",
                                             "{$R Demo}",
                                             "",
                                             "uses",
                                             "\tSysUtils, ",
                                             "\tClasses, ",
                                             "\tDemotph in 'Demotph.pas';",
                                             "<temp1.dpr>",
                                         }));
    EXPECT_EQ(files["C:\\p\\Demo.rc"], Lines({"BMP_Run\tBITMAP\t\"C:\\\\art\\\\run.bmp\""}));
}

std::vector<std::string> NamesOf(const TProjectFiles& project)
{
    std::vector<std::string> names;
    for (const TGeneratedFile& file : project.files)
        names.push_back(file.fileName);
    return names;
}

TEST(ProjectFiles, FileSetFollowsPlatformAndButtons)
{
    TThetaList menuOnly = Items({MenuItem("A", "A", "LX_FileMenu", 0)});
    TThetaList withButton = Items({MenuItem("A", "A", "LX_FileMenu", 0), ButtonItem("B", "B", "")});
    struct Row
    {
        TargetPlatform platform;
        const TThetaList* items;
        std::vector<std::string> names;
    } rows[] = {
        {PlatformC, &menuOnly, {"C:\\p\\Demo.c", "C:\\p\\Demo.h", "C:\\p\\Demo.def"}},
        {PlatformC, &withButton, {"C:\\p\\Demo.c", "C:\\p\\Demo.h", "C:\\p\\Demo.def", "C:\\p\\Demo.rc"}},
        {PlatformDelphi, &menuOnly, {"C:\\p\\Demotph.pas", "C:\\p\\Demo.dpr"}},
        {PlatformDelphi, &withButton, {"C:\\p\\Demotph.pas", "C:\\p\\Demo.dpr", "C:\\p\\Demo.rc"}},
    };
    for (const Row& row : rows) {
        TProjectChoices choices;
        choices.platform = row.platform;
        choices.project = "Demo";
        choices.folder = "C:\\p\\";
        choices.items = row.items;
        choices.identifierCount = static_cast<int>(row.items->size());
        TProjectFiles project = ProjectFiles(choices, MarkerTemplate);
        EXPECT_EQ(NamesOf(project), row.names);
        // A button without a bitmap path makes the script exist, with no line.
        if (project.files.size() == row.names.size() && row.names.back() == "C:\\p\\Demo.rc") {
            EXPECT_EQ(project.files.back().text, "");
        }
    }
}

TEST(ProjectFiles, NoItemsLeavesTheVarTabAloneAndOnlyTheWatchHandler)
{
    TThetaList none;
    TProjectChoices choices;
    choices.platform = PlatformDelphi;
    choices.project = "W";
    choices.folder = "D:\\";
    choices.application = AppVizmora;
    choices.items = &none;
    choices.watched = {"FileOpen"};
    std::string unit = ProjectFiles(choices, MarkerTemplate).files.at(0).text;
    EXPECT_EQ(unit, "Unit Wtph;\r\n\r\nInterface\r\n\r\nUses\r\n\tSysUtils, Windows, Dialogs, Scwin32, lxvz70us;\r\n\r\n"
                    "Const\r\n\tsAppName = 'W';\r\n\r\nVar\r\n\t<temp1.pas>\r\n<temp2.pas>\r\n" +
                        Lines({
                            "\tif( lpRetData^.lpTokenData^.wTokenID  = VZ_FileOpen)then",
                            "\tBegin",
                            "\t\t{Enter the code that will be called when this command is captured}",
                            "\t\tShowMessage('FileOpen');",
                            "\t\tresult:=  DLL_HAN_NOT_HANDLED;",
                            "\t\texit;",
                            "\tEnd;",
                            "",
                            "<temp3.pas>",
                        }));
}

TEST(ProjectFiles, ItemsWithoutAddLeaveOutOnlyTheThetaBlock)
{
    TThetaList items = Items({MenuItem("A", "A", "LX_FileMenu", 2)});
    TProjectChoices choices;
    choices.project = "P";
    choices.folder = "C:\\";
    choices.items = &items;
    choices.identifierCount = 1;
    choices.addItems = false;
    std::string source = ProjectFiles(choices, MarkerTemplate).files.at(0).text;
    EXPECT_EQ(source.find("CreateTheta"), std::string::npos);
    EXPECT_NE(source.find("<temp1.c>\r\n<temp2.c>\r\n\tif( lpRetData->lpTokenData->wTokenID  == MENULOAD_TKN)"),
              std::string::npos);
    EXPECT_NE(source.find("== A)"), std::string::npos);
}

TEST(ProjectFiles, MissingTemplatesAreNamedAndLeftOut)
{
    DemoProject demo;
    auto withoutTwo = [](const std::string& name) -> std::optional<std::string> {
        if (name == "temp2.c" || name == "temp1.h")
            return std::nullopt;
        return MarkerTemplate(name);
    };
    TProjectFiles project = ProjectFiles(demo.Choices(PlatformC), withoutTwo);
    EXPECT_EQ(project.missingTemplates, (std::vector<std::string>{"temp2.c", "temp1.h"}));
    EXPECT_NE(project.files.at(0).text.find("\telse\r\n\tif( lpRetData"), std::string::npos);
}

}
}
