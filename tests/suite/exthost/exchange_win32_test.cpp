// A token the probe extension sends: what the host records of it, the
// returned value it lends, and the value handed back.
#include "tests/suite/exthost/probe_library.h"

#include <gtest/gtest.h>

namespace {
class ProbeExchange : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(m_host.Load(kProbeLibrary), LoadStatus::Loaded); }

    // Has the probe send its token, answered with reply; returns what the
    // probe read of the answer.
    std::string Exchange(const TokenReply& reply)
    {
        m_host.Script(PROBE_ASKED_TKN, reply);
        EXPECT_EQ(m_host.DeliverToken(PROBE_SEND_TKN), 1u);
        return ProbeLibrary(m_host).lastAnswer();
    }

    ExtensionHost m_host{"Lexaro"};
};

TokenReply AnsiReply(const char* text)
{
    TokenReply reply;
    reply.retType = eRetStringAnsi;
    reply.text = text;
    return reply;
}

TEST_F(ProbeExchange, TheTokenArrivesWholeAndItsValueIsHandedBackOnce)
{
    EXPECT_EQ(Exchange(AnsiReply("abc")), "Success|abc");

    ASSERT_EQ(m_host.sentTokens().size(), 1u);
    const SentToken& sent = m_host.sentTokens()[0];
    EXPECT_EQ(sent.blockSize, TOKENDATA_SIZE(2));
    ASSERT_EQ(sent.bytes.size(), TOKENDATA_SIZE(2));
    const TOKENDATA& token = sent.token();
    EXPECT_EQ(token.wSenderAtom, GlobalFindAtomA("xtprobe"));
    EXPECT_EQ(token.wAppAtom, m_host.applicationAtom());
    EXPECT_EQ(token.wTokenID, PROBE_ASKED_TKN);
    EXPECT_EQ(token.dwParmCount, 2u);
    EXPECT_EQ(token.DataBlock[0].dwType, static_cast<DWORD>(eParmStringAnsi));
    EXPECT_EQ(sent.texts[0], PROBE_ASKED_TEXT);
    EXPECT_EQ(token.DataBlock[1].dwType, static_cast<DWORD>(eParmWordSigned));
    EXPECT_EQ(token.DataBlock[1].uData.dwValue, static_cast<DWORD>(PROBE_ASKED_NUMBER));
    EXPECT_FALSE(sent.cellNotCleared);

    EXPECT_EQ(m_host.freeCounts().freed, 1);
    EXPECT_EQ(m_host.freeCounts().errors(), 0);
    EXPECT_EQ(m_host.outstandingRetVals(), 0);
    EXPECT_EQ(ProbeLibrary(m_host).livePtrs(), 0) << "the token and its text copy are released";
    EXPECT_EQ(m_host.Unload().windowsLeftOpen, 0);
}

TEST_F(ProbeExchange, WhatTheProbeReadsOfEachKindOfAnswer)
{
    struct Case
    {
        const char* name;
        TokenReply reply;
        const char* read;
        int freed;
    };
    TokenReply upperBytes = AnsiReply("x");
    upperBytes.result = 0x1234FF9D;
    TokenReply cellLeftNull;
    cellLeftNull.leaveCellNull = true;
    TokenReply unknownType;
    unknownType.retType = 999;
    unknownType.value = 5;
    TokenReply wide;
    wide.retType = eRetStringWord;
    wide.wideText = L"xyz";
    TokenReply number;
    number.retType = eRetDouble132;
    number.number = 2.5;
    const Case cases[] = {
        {"upper bytes of the result", upperBytes, "Command Unknown|x", 1},
        {"no value stored", cellLeftNull, "Success| ", 0},
        {"a type nobody knows", unknownType, "Success|", 1},
        {"16-bit text", wide, "Success|xyz", 1},
        {"floating point", number, "Success|2.5", 1},
    };
    int freed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Exchange(c.reply), c.read);
        freed += c.freed;
        EXPECT_EQ(m_host.freeCounts().freed, freed);
        EXPECT_EQ(m_host.freeCounts().errors(), 0) << "no hand-back of a value never lent";
        EXPECT_EQ(m_host.outstandingRetVals(), 0);
    }
}

TEST_F(ProbeExchange, AnUnscriptedTokenIsAnUnknownCommand)
{
    m_host.DeliverToken(PROBE_SEND_TKN);
    EXPECT_EQ(ProbeLibrary(m_host).lastAnswer(), "Command Unknown| ");
    EXPECT_EQ(m_host.freeCounts().freed, 1);
}

TEST_F(ProbeExchange, TheMenuObjectReachesTheLibraryInTheFirstEntry)
{
    KMENUOBJECT menu = {};
    EXPECT_EQ(m_host.DeliverMenuLoad(&menu), 0u);
    ASSERT_EQ(menu.dwCallCount, 3u);
    EXPECT_EQ(menu.calls[0].wOp, KMENUOP_CREATEPOPUP);
    EXPECT_EQ(menu.calls[0].wId, PROBE_POPUP_ID);
    EXPECT_EQ(menu.calls[2].wId, PROBE_POPUP_ID);
    EXPECT_EQ(menu.calls[2].dwFlags, 0x410u);

    KMENUOBJECT refusing = {};
    refusing.bState = KMENU_STATE_NOITEMS;
    m_host.DeliverMenuLoad(&refusing);
    EXPECT_EQ(refusing.dwCallCount, 0u);
    EXPECT_EQ(m_host.outstandingBlocks(), 0);
}

TEST_F(ProbeExchange, TheDialogManagerSeesThePumpedMessagesFirst)
{
    m_host.DeliverToken(PROBE_DIALOG_TKN);
    HWND dialog = FindWindowA("#32770", "Probe");
    ASSERT_TRUE(dialog);
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    SetFocus(GetDlgItem(dialog, 1000));
    m_host.PumpMessages();
    PostMessageA(GetDlgItem(dialog, 1000), WM_KEYDOWN, VK_TAB, 0);
    m_host.PumpMessages();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 1001)) << "Tab moved the focus: the dialog manager took the key";
    SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(m_host.Unload().windowsLeftOpen, 0);
}
}
