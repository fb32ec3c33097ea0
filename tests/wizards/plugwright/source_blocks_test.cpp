// The generated blocks for the configurations that differ from the golden
// projects: button-only items, repeated watches, the presentation program,
// and user text that would end a literal or a comment.
#include "tests/wizards/plugwright/item_fixture.h"
#include "wizards/plugwright/source_blocks.h"

#include <gtest/gtest.h>

namespace plugwright {
namespace {

TProjectChoices ChoicesFor(const TThetaList& items, TargetPlatform platform,
                           TargetApplication application = AppLexaro, std::vector<std::string> watched = {})
{
    TProjectChoices choices;
    choices.platform = platform;
    choices.application = application;
    choices.items = &items;
    choices.identifierCount = static_cast<int>(items.size());
    choices.watched = std::move(watched);
    return choices;
}

TEST(SourceBlocks, ButtonOnlyItemHasNoMenuBlockAndOneButtonAtPositionZero)
{
    TTheta button = ButtonItem("Go", "Go!", "go.bmp", "Goes");
    button.MenuText = "Stale";
    button.ButtonPos = 7;
    TThetaList items = Items({button});
    TProjectChoices choices = ChoicesFor(items, PlatformC);
    std::string theta, menu, bar;
    WriteCreateThetaBlock(theta, choices);
    WriteMenuLoadBlock(menu, choices);
    WriteButtonBarBlock(bar, choices);
    EXPECT_EQ(theta, Lines({
                         "\tif( lstrcmpi(szAppName, \"Lexaro\") ==0 )",
                         "\t{",
                         "\t\t/*Theta ID for Stale*/",
                         "\t\tGo=CreateTheta(\"Go\", aAppAtom, NULL, \"Go!\", \"Goes\", \"BMP_Go\", 0, TRUE);",
                         "\t\treturn 1;",
                         "\t}",
                         "\telse",
                     }));
    EXPECT_EQ(menu, "");
    EXPECT_NE(bar.find("\t\t\tSendMessage(TBarInfo.hwnd, PIDBBM_BTN_INSERT, Go, MAKELPARAM(BB_INSERTBEFOREPOSITION, 0));\r\n"
                       "\t\t}\r\n"),
              std::string::npos);
}

TEST(SourceBlocks, MenuOnlyItemsWriteNoButtonBarBlock)
{
    TThetaList items = Items({MenuItem("M", "M", "LX_FileMenu", 20)});
    std::string bar;
    WriteButtonBarBlock(bar, ChoicesFor(items, PlatformDelphi));
    EXPECT_EQ(bar, "");
}

TEST(SourceBlocks, TheSameCommandWatchedTwiceGivesTwoHandlers)
{
    TThetaList none;
    std::string handlers;
    WriteCommandHandlers(handlers, ChoicesFor(none, PlatformC, AppVizmora, {"FileSave", "FileSave"}));
    std::string one = Lines({
        "\tif( lpRetData->lpTokenData->wTokenID  == VZ_FileSave)",
        "\t{",
        "\t\t/*Enter the code that will be called when this command is captured*/",
        "\t\tMessageBox(NULL, \"FileSave\", \"Menu\", MB_OK);",
        "\t\treturn DLL_HAN_NOT_HANDLED;",
        "\t}",
        "",
    });
    EXPECT_EQ(handlers, one + one);
}

TEST(SourceBlocks, PresentationProgramIsNamedInTheThetaTest)
{
    TThetaList items = Items({MenuItem("V", "V", "VZ_MenuFile", 0)});
    for (TargetPlatform platform : {PlatformC, PlatformDelphi}) {
        std::string theta;
        WriteCreateThetaBlock(theta, ChoicesFor(items, platform, AppVizmora));
        std::string quote = platform == PlatformC ? "\"" : "'";
        EXPECT_EQ(theta.substr(0, theta.find("\r\n")),
                  "\tif( lstrcmpi(szAppName, " + quote + "Vizmora" + quote + ") " +
                      (platform == PlatformC ? "==0 )" : "=0 )then"));
    }
}

TEST(SourceBlocks, UserTextCannotEndALiteralOrTheComment)
{
    struct Row
    {
        TargetPlatform platform;
        std::string menuText, hint;
        std::string comment, call;
    } rows[] = {
        {PlatformC, "Plain text", "Plain hint", "\t\t/*Theta ID for Plain text*/",
         "\t\tX=CreateTheta(\"X\", aAppAtom, \"Plain text\", NULL, \"Plain hint\", NULL, 0, TRUE);"},
        {PlatformC, "a*/b \"q\"", "C:\\dir \"x\" it's", "\t\t/*Theta ID for a* /b \"q\"*/",
         "\t\tX=CreateTheta(\"X\", aAppAtom, \"a*/b \\\"q\\\"\", NULL, \"C:\\\\dir \\\"x\\\" it's\", NULL, 0, TRUE);"},
        {PlatformDelphi, "Don't {x}", "C:\\dir \"x\"", "\t\t{Theta ID for Don't {x)}",
         "\t\tX:=CreateTheta('X', aAppAtom, 'Don''t {x}', nil, 'C:\\dir \"x\"', nil, 0, TRUE);"},
    };
    for (const Row& row : rows) {
        TThetaList items = Items({MenuItem("X", row.menuText, "LX_FileMenu", 0, false, row.hint)});
        std::string theta;
        WriteCreateThetaBlock(theta, ChoicesFor(items, row.platform));
        EXPECT_NE(theta.find(row.comment + "\r\n" + row.call + "\r\n"), std::string::npos) << theta;
    }
}

}
}
