#include "wizards/plugwright/source_blocks.h"

#include "wizards/plugwright/literal_text.h"

#include <algorithm>

namespace plugwright {

namespace {
const char kNl[] = "\r\n";

struct Language
{
    explicit Language(TargetPlatform platform) : platform(platform), t(SetLanguageTokens(platform)) {}
    bool C() const { return platform == PlatformC; }
    // A piece written only for C, or only for Pascal.
    std::string OnlyC(const std::string& text) const { return C() ? text : std::string(); }
    std::string OnlyPascal(const std::string& text) const { return C() ? std::string() : text; }
    std::string Literal(const std::string& text) const { return t.quote + EscapeLiteral(text, platform) + t.quote; }
    // "lpRetData->lpTokenData->" in C.
    std::string TokenData() const { return "lpRetData" + t.member + "lpTokenData" + t.member; }
    std::string TokenTest(const std::string& id) const
    {
        return "\tif( " + TokenData() + "wTokenID  " + t.equal + " " + id + ")" + t.then + kNl;
    }

    TargetPlatform platform;
    TTokenTable t;
};

std::string ApplicationName(TargetApplication application)
{
    return application == AppLexaro ? "Lexaro" : "Vizmora";
}

std::string CommandPrefix(TargetApplication application)
{
    return application == AppLexaro ? "LX_" : "VZ_";
}

bool Any(const TProjectChoices& choices, bool TTheta::*flag)
{
    return std::any_of(choices.items->begin(), choices.items->end(),
                       [flag](const std::unique_ptr<TTheta>& item) { return (*item).*flag; });
}

void WriteHandler(std::string& out, const Language& lang, const std::string& test, const std::string& comment,
                  const std::string& shown, const std::string& value)
{
    const TTokenTable& t = lang.t;
    out += lang.TokenTest(test);
    out += "\t" + t.begin + kNl;
    out += "\t\t" + t.commentOpen + comment + t.commentClose + kNl;
    if (lang.C())
        out += "\t\tMessageBox(NULL, \"" + EscapeLiteral(shown, PlatformC) + "\", \"Menu\", MB_OK);" + kNl;
    else
        out += "\t\tShowMessage(" + lang.Literal(shown) + ");" + kNl;
    out += "\t\t" + t.result + " " + value + ";" + kNl;
    if (!lang.C())
        out += std::string("\t") + "\t" + "exit;" + kNl;
    out += "\t" + t.end + t.semi + kNl + kNl;
}
}

void WriteCreateThetaBlock(std::string& out, const TProjectChoices& choices)
{
    Language lang(choices.platform);
    const TTokenTable& t = lang.t;
    out += "\tif( lstrcmpi(szAppName, " + t.quote + ApplicationName(choices.application) + t.quote + ") " + t.equal +
           "0 )" + t.then + kNl;
    out += "\t" + t.begin + kNl;
    for (const auto& item : *choices.items) {
        out += "\t\t" + t.commentOpen + "Theta ID for " + EscapeComment(item->MenuText, choices.platform) +
               t.commentClose + kNl;
        out += "\t\t" + item->Identifier + t.assign + "CreateTheta(" + t.quote + item->Identifier + t.quote + ", " +
               "aAppAtom, ";
        out += (item->HasMenu ? lang.Literal(item->MenuText) : t.null) + ", ";
        out += (item->HasButton ? lang.Literal(item->ButtonText) : t.null) + ", ";
        out += lang.Literal(item->Hint) + ", ";
        out += (item->HasButton ? t.quote + "BMP_" + item->Identifier + t.quote : t.null) + ", ";
        out += std::string("0, TRUE);") + kNl;
    }
    out += "\t\t" + t.result + " 1;" + kNl;
    out += "\t" + t.end + kNl;
    out += "\telse\r\n";
}

void WriteMenuLoadBlock(std::string& out, const TProjectChoices& choices)
{
    if (!Any(choices, &TTheta::HasMenu))
        return;
    Language lang(choices.platform);
    const TTokenTable& t = lang.t;
    out += lang.TokenTest("MENULOAD_TKN");
    out += "\t" + t.begin + kNl;
    // Pascal casts the number to the menu object as C does: the two are not
    // assignment-compatible there.
    out += "\t\tMenuHandle " + t.assign + (lang.C() ? "(WMEMOBJECT)" : "WMEMOBJECT(") + " " + lang.TokenData() +
           "DataBlock[0]." + lang.OnlyC("uData.") + "dwValue" + lang.OnlyPascal(")") + ";" + kNl;
    for (const auto& item : *choices.items) {
        if (!item->HasMenu)
            continue;
        std::string flags;
        if (item->IsPopup == 1) {
            out += "\t\t" + t.fn + "KpidMenuCreatePopup(MenuHandle, " + item->Identifier + ", LXMF_POPUP);" + kNl;
            flags = "LXMF_POPUP" + t.orOp;
        }
        std::string position = std::to_string(item->MenuPos);
        position = lang.C() ? "(WORD)" + position : "WORD(" + position + ")";
        out += "\t\t" + t.fn + "KpidMenuItemInsert(MenuHandle, " + item->MenuParent + ", " + flags +
               "LXMF_BYPOSITION, " + position + ", " + item->Identifier + ", 0, " + t.null + ", 0);" + kNl;
    }
    out += "\t" + t.end + t.semi + kNl + kNl;
}

void WriteButtonBarBlock(std::string& out, const TProjectChoices& choices)
{
    if (!Any(choices, &TTheta::HasButton))
        return;
    Language lang(choices.platform);
    const TTokenTable& t = lang.t;
    // " lpRetData->lpTokenData->DataBlock[0].uData.lpvPtr)->" in C.
    std::string bar = " " + lang.TokenData() + "DataBlock[0]." + lang.OnlyC("uData.") + "lpvPtr)" + t.member;
    auto cast = [&](const std::string& type) {
        return lang.C() ? "(" + type + ")((LPLXBBAR_THIRDPARTY)" : type + "(LPLXBBAR_THIRDPARTY(";
    };
    out += lang.TokenTest("BBARLOAD_TKN");
    out += "\t" + t.begin + kNl;
    out += "\t\t" + t.fn + "K6wzToaz(" + cast("LPWZ") + bar + "lpwzName" + lang.OnlyPascal(")") + ", szBuf);" + kNl;
    out += "\t\tif(lstrcmpi(szBuf, " + t.quote + "Tessary Bar" + t.quote + ") " + t.notEqual + "0 )" + t.then + kNl;
    out += "\t\t" + t.begin + kNl;
    out += "\t\t\tTBarInfo.hwnd " + t.assign + cast("HWND") + bar + "hwnd" + lang.OnlyPascal(")") + ";" + kNl;
    out += "\t\t\tTBarInfo.hds " + t.assign + cast("HDS") + bar + "hds" + lang.OnlyPascal(")") + ";" + kNl;
    for (const auto& item : *choices.items)
        if (item->HasButton)
            out += "\t\t\tSendMessage(TBarInfo.hwnd, PIDBBM_BTN_INSERT, " + item->Identifier +
                   ", MAKELPARAM(BB_INSERTBEFOREPOSITION, 0));" + kNl;
    out += "\t\t" + t.end + t.semi + kNl;
    out += "\t" + t.end + t.semi + kNl + kNl;
}

void WriteCommandHandlers(std::string& out, const TProjectChoices& choices)
{
    Language lang(choices.platform);
    for (const auto& item : *choices.items)
        WriteHandler(out, lang, item->Identifier,
                     "Enter the code that will be called when your menu or button is selected", item->Identifier,
                     "DLL_HAN_NO_ERROR");
    for (const std::string& command : choices.watched)
        WriteHandler(out, lang, CommandPrefix(choices.application) + command,
                     "Enter the code that will be called when this command is captured", command,
                     "DLL_HAN_NOT_HANDLED");
}

}
