// The Show Tokens dialog lists the tokens the host hands to tracewell while
// it is open: one line per token with its command's name and id.
#include "tests/extensions/tracewell/tracewell_host.h"

#include "extensions/tracewell/resource.h"

namespace {
class TokenLog : public TracewellHost
{
protected:
    void SetUp() override
    {
        TracewellHost::SetUp();
        m_dialog = OpenShowTokens();
        ASSERT_TRUE(m_dialog);
        m_list = GetDlgItem(m_dialog, IDC_TOKENLIST);
    }
    // Delivers the ids first, first + 1, ...
    void DeliverRun(WORD first, int count)
    {
        for (int i = 0; i < count; ++i)
            host().DeliverToken(static_cast<WORD>(first + i));
    }

    HWND m_dialog = nullptr;
    HWND m_list = nullptr;
};

std::string LineOf(WORD id, const char* name)
{
    char line[128];
    wsprintfA(line, "%s\t0x%x\t( %u )", name, id, id);
    return line;
}

TEST_F(TokenLog, ATokenIsListedWithItsCommandNameAndItsIdInHexAndDecimal)
{
    EXPECT_EQ(host().DeliverToken(0x0103), 0u) << "a logged token is not handled";
    host().DeliverToken(0x7777);
    host().DeliverToken(0x8272);
    host().DeliverToken(CommandId(L"SendTokens"));
    const std::vector<std::string> expected = {"TableCreate\t0x103\t( 259 )", "\t0x7777\t( 30583 )"};
    EXPECT_EQ(ListLines(m_list), expected) << "0x8272 and tracewell's own commands are not logged";
}

TEST_F(TokenLog, TheMenuLoadTokenIsLoggedUnlessTheMenuTakesNoItems)
{
    KMENUOBJECT closed = {};
    closed.bState = KMENU_STATE_NOITEMS;
    LoadMenu(closed);
    EXPECT_TRUE(ListLines(m_list).empty());
    KMENUOBJECT menu = {};
    LoadMenu(menu);
    EXPECT_EQ(ListLines(m_list), std::vector<std::string>{LineOf(MENULOAD_TKN, "")});
}

TEST_F(TokenLog, TheListKeepsTheLast201TokensAndResetStartsItAgain)
{
    DeliverRun(0x7000, 250);
    std::vector<std::string> lines = ListLines(m_list);
    ASSERT_EQ(lines.size(), 201u);
    EXPECT_EQ(lines.front(), LineOf(0x7000 + 49, ""));
    EXPECT_EQ(lines.back(), LineOf(0x7000 + 249, ""));

    SendMessageA(GetDlgItem(m_dialog, IDC_RESET), BM_CLICK, 0, 0);
    EXPECT_TRUE(ListLines(m_list).empty());
    DeliverRun(0x7100, 5);
    EXPECT_EQ(ListLines(m_list).size(), 5u) << "the line count started again at 0";
}

TEST_F(TokenLog, ClosingForgetsTheLinesAndNothingIsLoggedWhileClosed)
{
    DeliverRun(0x7000, 210);
    SendMessageA(GetDlgItem(m_dialog, IDCANCEL), BM_CLICK, 0, 0);
    DeliverRun(0x7200, 3);
    HWND reopened = OpenShowTokens();
    ASSERT_TRUE(reopened);
    HWND list = GetDlgItem(reopened, IDC_TOKENLIST);
    EXPECT_TRUE(ListLines(list).empty());
    DeliverRun(0x7300, 5);
    EXPECT_EQ(ListLines(list).size(), 5u);
}

TEST_F(TokenLog, ATokenOfAnotherApplicationIsNamedByThatApplicationsLibrary)
{
    RecordApplication("Vizmora");
    // A token stamped with the presentation program's atom: its command
    // library names 0x0203.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, TOKENDATA_SIZE(0));
    auto* token = static_cast<LPTOKENDATA>(GlobalLock(block));
    token->wAppAtom = GlobalFindAtomA("Vizmora");
    token->wTokenID = 0x0203;
    LPRETVAL cell = nullptr;
    RETDATA retData = {token, &cell};
    using NotifyProc = DWORD(WINAPI*)(LPRETDATA, HWND, DWORD);
    reinterpret_cast<NotifyProc>(reinterpret_cast<void*>(host().EntryPoint(6)))(&retData, host().window(), 0);
    GlobalUnlock(block);
    GlobalFree(block);
    EXPECT_EQ(ListLines(m_list), std::vector<std::string>{LineOf(0x0203, "AddArc")});
}
}
