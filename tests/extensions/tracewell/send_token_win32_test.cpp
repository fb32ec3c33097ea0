// The Send Token dialog: a typed command is looked up in the application's
// command library, sent as a token to the application's window, and its
// result and returned value shown; bad text shows a status and sends nothing.
#include "tests/extensions/tracewell/tracewell_host.h"

#include "extensions/tracewell/resource.h"

namespace {
const WORD kTableCreate = 0x0103;
const WORD kToggle = 0x0104;
const WORD kSetTitle = 0x0107;
const WORD kType = 0x010A;
const WORD kFont = 0x010C;

class SendToken : public TracewellHost
{
protected:
    explicit SendToken(const char* lexaroCommands = kLexaroCommands) : TracewellHost("Lexaro", lexaroCommands) {}
    void SetUp() override
    {
        TracewellHost::SetUp();
        LoadMenu(m_menu);
        m_dialog = OpenSendToken();
        ASSERT_TRUE(m_dialog);
    }
    std::string Status() const { return ItemText(m_dialog, IDC_STATUS); }
    std::string ReturnValue() const { return ItemText(m_dialog, IDC_RETURNVALUE); }
    const DATABLOCK& Parm(size_t index) const { return host().sentTokens().back().token().DataBlock[index]; }
    void ExpectEveryValueHandedBack() const
    {
        EXPECT_EQ(host().outstandingRetVals(), 0);
        EXPECT_EQ(host().freeCounts().errors(), 0);
    }

    KMENUOBJECT m_menu = {};
    HWND m_dialog = nullptr;
};

TEST_F(SendToken, TableCreateGoesToTheWindowWithTwoNumbersAndItsResultIsShown)
{
    host().Script(kTableCreate, TokenReply());
    Send(m_dialog, "TableCreate(3,3)");
    ASSERT_EQ(host().sentTokens().size(), 1u);
    const TOKENDATA& token = host().sentTokens().back().token();
    EXPECT_EQ(token.wTokenID, kTableCreate);
    EXPECT_EQ(token.wAppAtom, host().applicationAtom());
    EXPECT_EQ(token.wSenderAtom, GlobalFindAtomA("tracewell"));
    EXPECT_EQ(token.dwParmCount, 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Parm(i).dwType, DWORD(eParmWordSigned));
        EXPECT_EQ(Parm(i).wFlags, 0);
        EXPECT_EQ(Parm(i).uData.dwValue, 3u);
    }
    EXPECT_EQ(Status(), "Success");
    EXPECT_EQ(ReturnValue(), " ");
    EXPECT_EQ(host().freeCounts().freed, 1);
    ExpectEveryValueHandedBack();
}

TEST_F(SendToken, BadTextShowsWhyAndSendsNothing)
{
    struct Case
    {
        const char* text;
        const char* status;
    };
    const Case cases[] = {
        {"NoSuchCommand(1)", "Token Not Found"},
        {"TableCreate(,3)", "Parameter 1 is required"},
        {"TableCreate(3)", "Parameter 2 is required"},
        {"TableCreate()", "Parameter 1 is required"},
        {"TableCreate(3", "Parameter 2 is required"},
        {"Type(\"abc)", "Missing closing \""},
        {"Type(\"abc", "Missing closing \""},
    };
    for (const Case& row : cases) {
        SetDlgItemTextA(m_dialog, IDC_STATUS, "");
        Send(m_dialog, row.text);
        EXPECT_EQ(Status(), row.status) << row.text;
    }
    EXPECT_TRUE(host().sentTokens().empty());
}

TEST_F(SendToken, TextParametersArriveAsTextIn8Or16Bits)
{
    host().Script(kType, TokenReply());
    Send(m_dialog, "Type(\"this is a test\")");
    ASSERT_EQ(host().sentTokens().size(), 1u);
    EXPECT_EQ(host().sentTokens().back().texts.at(0), "this is a test");

    host().Script(kSetTitle, TokenReply());
    Send(m_dialog, "SetTitle(\"A Title\")");
    ASSERT_EQ(host().sentTokens().size(), 2u);
    EXPECT_EQ(Parm(0).dwType, DWORD(eParmStringWord));
    EXPECT_EQ(host().sentTokens().back().wideTexts.at(0), L"A Title");
    ExpectEveryValueHandedBack();
}

TEST_F(SendToken, SignedAndDecimalNumbersAndLeftOutParametersKeepTheirPlaces)
{
    host().Script(kFont, TokenReply());
    Send(m_dialog, "Font(\"Script Regular\", -28928, , 90.5, +7)");
    ASSERT_EQ(host().sentTokens().size(), 1u);
    EXPECT_EQ(host().sentTokens().back().texts.at(0), "Script Regular");
    EXPECT_EQ(static_cast<LONG>(Parm(1).uData.dwValue), -28928);
    EXPECT_EQ(Parm(1).wFlags, 0);
    EXPECT_EQ(Parm(2).wFlags, TKNPARM_OMITTED);
    EXPECT_EQ(Parm(2).uData.dwValue, 0u);
    EXPECT_EQ(Parm(3).uData.dwValue, 90u) << "a decimal number is read as an integer";
    EXPECT_EQ(Parm(4).uData.dwValue, 7u);
    for (size_t i = 5; i < 8; ++i)
        EXPECT_EQ(Parm(i).wFlags, TKNPARM_OMITTED) << "parameters after the closing parenthesis are left out";
    EXPECT_EQ(Status(), "Success");
}

TEST_F(SendToken, TheResultAndTheReturnedValueAreShownAsTheHostAnswered)
{
    struct Case
    {
        TokenReply reply;
        const char* status;
        const char* value;
    };
    TokenReply falseValue;
    falseValue.retType = eRetBoolean;
    TokenReply number;
    number.retType = eRetInteger;
    number.value = static_cast<DWORD>(-42);
    TokenReply text;
    text.retType = eRetStringAnsi;
    text.text = "Report.lxd";
    TokenReply error;
    error.result = static_cast<BYTE>(eTknCommandError);
    TokenReply delay;
    delay.result = 0x1200 | static_cast<BYTE>(eTknDelay);
    const Case cases[] = {
        {falseValue, "Success", "FALSE"},
        {number, "Success", "-42"},
        {text, "Success", "Report.lxd"},
        {error, "Command caused Error", " "},
        {delay, "Delay", " "},
    };
    for (const Case& row : cases) {
        host().Script(kToggle, row.reply);
        Send(m_dialog, "Toggle(1,2)");
        EXPECT_EQ(Status(), row.status);
        EXPECT_EQ(ReturnValue(), row.value);
    }
    EXPECT_EQ(host().freeCounts().freed, 5);
    ExpectEveryValueHandedBack();
}

TEST_F(SendToken, AHostThatStoresNoValueGetsNoneBack)
{
    TokenReply none;
    none.leaveCellNull = true;
    host().Script(kToggle, none);
    Send(m_dialog, "Toggle(1,2)");
    EXPECT_EQ(Status(), "Success");
    EXPECT_EQ(ReturnValue(), " ");
    EXPECT_EQ(host().freeCounts().nullFrees, 0);
    EXPECT_EQ(host().freeCounts().freed, 0);
}

TEST_F(SendToken, AnUnknownOrLibrarylessApplicationSendsNothing)
{
    SetDlgItemTextA(m_dialog, IDC_STATUS, "before");
    // The name must be the recorded one exactly.
    for (const char* typed : {"Nowhere", "lexaro", "Lexaro\xAD"}) {
        SetDlgItemTextA(m_dialog, IDC_APPLICATION, typed);
        Send(m_dialog, "TableCreate(3,3)");
        EXPECT_EQ(Status(), "before") << "an application not in the table does nothing: " << typed;
    }

    RecordApplication("Tabulon");
    SetDlgItemTextA(m_dialog, IDC_APPLICATION, "Tabulon");
    Send(m_dialog, "TableCreate(3,3)");
    EXPECT_EQ(Status(), "Token Not Found");
    EXPECT_TRUE(host().sentTokens().empty());
}

TEST_F(SendToken, AVeryLongTextIsCutToTheFieldAndNothingOverruns)
{
    std::string text = "Type(\"" + std::string(700, 'x') + "\")";
    Send(m_dialog, text.c_str());
    EXPECT_EQ(Status(), "Missing closing \"") << "the field keeps 511 characters, the closing quote is lost";
    std::string longBare = "TableCreate(" + std::string(600, '9') + ",3)";
    Send(m_dialog, longBare.c_str());
    EXPECT_EQ(Status(), "Parameter 2 is required");
    EXPECT_TRUE(host().sentTokens().empty());
}

class LongCommandSendToken : public SendToken
{
protected:
    LongCommandSendToken() : SendToken(kLongCommands) {}
};

std::string NumberList(int count)
{
    std::string list;
    for (int n = 1; n <= count; ++n)
        list += (n > 1 ? "," : "") + std::to_string(n);
    return list;
}

TEST_F(LongCommandSendToken, FiftyParametersAreSentAndMoreAreRefused)
{
    host().Script(0x0301, TokenReply());
    Send(m_dialog, ("TabStops(" + NumberList(50) + ")").c_str());
    ASSERT_EQ(host().sentTokens().size(), 1u);
    EXPECT_EQ(host().sentTokens().back().token().dwParmCount, 50u);
    EXPECT_EQ(Parm(0).uData.dwValue, 1u);
    EXPECT_EQ(Parm(49).uData.dwValue, 50u);
    EXPECT_EQ(Status(), "Success");

    Send(m_dialog, ("TabStopsAndLeader(" + NumberList(51) + ")").c_str());
    EXPECT_EQ(Status(), "More than 50 parameters");
    EXPECT_EQ(host().sentTokens().size(), 1u);
    ExpectEveryValueHandedBack();
}

class SendBeforeMenuLoad : public TracewellHost
{
};

TEST_F(SendBeforeMenuLoad, ReachesNoWindowAndSaysSo)
{
    HWND dialog = OpenSendToken();
    ASSERT_TRUE(dialog);
    Send(dialog, "TableCreate(3,3)");
    EXPECT_EQ(ItemText(dialog, IDC_STATUS), "Application window not known");
    EXPECT_TRUE(host().sentTokens().empty());
    EXPECT_EQ(host().badSends(), 0);
}

TEST_F(SendToken, OpensWithTheApplicationsExamplesAndFollowsTheChosenApplication)
{
    HWND applications = GetDlgItem(m_dialog, IDC_APPLICATION);
    HWND tokens = GetDlgItem(m_dialog, IDC_TOKENTEXT);
    EXPECT_EQ(ComboItems(applications), std::vector<std::string>{"Lexaro"});
    EXPECT_EQ(ComboSelection(applications), "Lexaro");
    const std::vector<std::string> lexaro = {
        "ExitLexaro()", "Font(\"Script Regular\", 28928, 0, 90, 0, 20, 130, 0)", "SelectWord()", "TableCreate(3,3)",
        "Type(\"this is a test\")"};
    EXPECT_EQ(ComboItems(tokens), lexaro);
    EXPECT_EQ(ComboSelection(tokens), "ExitLexaro()");

    RecordApplication("Vizmora");
    EXPECT_EQ(ComboItems(applications), (std::vector<std::string>{"Lexaro", "Vizmora"}))
        << "an application recorded later joins the open dialog";
    SendMessageA(applications, CB_SETCURSEL, 1, 0);
    SendMessageA(m_dialog, WM_COMMAND, MAKEWPARAM(IDC_APPLICATION, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(applications));
    EXPECT_EQ(ComboItems(tokens).size(), 5u);
    EXPECT_EQ(ComboSelection(tokens), "AddArc(4, 5705, 5997, 1141, 595, 0, 0, 0, 0, 0)");

    RecordApplication("Tabulon");
    SendMessageA(applications, CB_SETCURSEL, 1, 0);  // sorted: Lexaro, Tabulon, Vizmora
    SendMessageA(m_dialog, WM_COMMAND, MAKEWPARAM(IDC_APPLICATION, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(applications));
    EXPECT_TRUE(ComboItems(tokens).empty());
}

// An application whose name the locale's comparison takes for another's:
// "Lexaro" followed by a soft hyphen.
class LookalikeSendToken : public TracewellHost
{
protected:
    LookalikeSendToken() : TracewellHost("Lexaro\xAD") {}
};

TEST_F(LookalikeSendToken, OpensOnTheApplicationThatAskedNotOnOneThatLooksAlike)
{
    RecordApplication("Lexaro");
    HWND dialog = OpenSendToken();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ComboSelection(GetDlgItem(dialog, IDC_APPLICATION)), "Lexaro\xAD");
    EXPECT_TRUE(ComboItems(GetDlgItem(dialog, IDC_TOKENTEXT)).empty());
}

class VizmoraSendToken : public TracewellHost
{
protected:
    VizmoraSendToken() : TracewellHost("Vizmora") {}
};

TEST_F(VizmoraSendToken, ThePresentationProgramSendsItsOwnCommands)
{
    KMENUOBJECT menu = {};
    LoadMenu(menu);
    HWND dialog = OpenSendToken();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ComboSelection(GetDlgItem(dialog, IDC_TOKENTEXT)), "AddArc(4, 5705, 5997, 1141, 595, 0, 0, 0, 0, 0)");
    host().Script(0x0203, TokenReply());
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    ASSERT_EQ(host().sentTokens().size(), 1u);
    const TOKENDATA& token = host().sentTokens().back().token();
    EXPECT_EQ(token.wTokenID, 0x0203);
    EXPECT_EQ(token.dwParmCount, 10u);
    EXPECT_EQ(token.DataBlock[1].uData.dwValue, 5705u);
    EXPECT_EQ(ItemText(dialog, IDC_STATUS), "Success");
}
}
