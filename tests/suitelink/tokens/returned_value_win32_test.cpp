// The returned value's round trip: the passing form releases its block at
// the send, the copying form at FreeTkn, which hands the value back once.
#include "suitelink/tokens/passing_tokens.h"
#include "tests/suitelink/tokens/token_host.h"

namespace {
using ReturnedValue = TokenHost;

TEST_F(ReturnedValue, FreeTknReleasesEveryCopyAndTheBlockAndHandsTheValueBackOnce)
{
    TokenReply reply;
    reply.retType = eRetBoolean;
    reply.value = 1;
    m_host.Script(9, reply);

    ASSERT_TRUE(copying_tokens::InitTkn(3));
    copying_tokens::AddTknParm(0, eParmStringAnsi, 0, reinterpret_cast<PARAMETER>("one"));
    copying_tokens::AddTknParm(1, eParmStringWord, 0, reinterpret_cast<PARAMETER>(L"two"));
    copying_tokens::AddTknParm(1, eParmStringWord, 0, reinterpret_cast<PARAMETER>(L"again"));
    copying_tokens::AddTknParm(2, eParmLXFname, 0, reinterpret_cast<PARAMETER>("three"));
    EXPECT_EQ(LivePtrCount() - m_livePtrsBefore, 4) << "the block and three copies";
    copying_tokens::SendTkn(9);
    LPRETVAL lent = copying_tokens::g_retVal;
    ASSERT_TRUE(lent);
    EXPECT_EQ(lent->dwRetType, static_cast<DWORD>(eRetBoolean));
    EXPECT_EQ(m_host.outstandingRetVals(), 1);
    EXPECT_EQ(LastSent().wideTexts[1], L"again");

    copying_tokens::FreeTkn();
    EXPECT_EQ(LivePtrCount(), m_livePtrsBefore);
    EXPECT_EQ(m_host.freeCounts().freed, 1);
    EXPECT_EQ(m_host.freeCounts().errors(), 0);
    EXPECT_EQ(m_host.outstandingRetVals(), 0);
    EXPECT_EQ(copying_tokens::g_retVal, nullptr);

    copying_tokens::FreeTkn();
    EXPECT_EQ(m_host.freeCounts().freed, 1) << "a second FreeTkn hands nothing back";
    EXPECT_EQ(m_host.freeCounts().errors(), 0);
}

TEST_F(ReturnedValue, NoValueStoredIsNotHandedBack)
{
    TokenReply reply;
    reply.leaveCellNull = true;
    m_host.Script(9, reply);
    ASSERT_TRUE(copying_tokens::InitTkn(0));
    copying_tokens::SendTkn(9);
    EXPECT_EQ(copying_tokens::g_retVal, nullptr);
    copying_tokens::FreeTkn();
    EXPECT_EQ(m_host.freeCounts().freed, 0);
    EXPECT_EQ(m_host.freeCounts().nullFrees, 0);
}

TEST_F(ReturnedValue, ANewTokenHandsBackTheValueOfTheOneBefore)
{
    ASSERT_TRUE(copying_tokens::InitTkn(0));
    copying_tokens::SendTkn(9);
    ASSERT_TRUE(copying_tokens::InitTkn(0));
    EXPECT_EQ(m_host.freeCounts().freed, 1);
    EXPECT_EQ(m_host.outstandingRetVals(), 0);
}

TEST_F(ReturnedValue, ThePassingFormReleasesItsBlockAtTheSendAndLeavesTheValueToItsCaller)
{
    LPRETVAL cell = nullptr;
    ASSERT_TRUE(passing_tokens::InitTkn(1));
    passing_tokens::AddTknParm(0, eParmWordSigned, 0, 3);
    LRESULT result = passing_tokens::SendTkn(m_host.window(), aAppAtom, TPHM_SENDTOKEN, 9, 1, &cell);
    EXPECT_EQ(result, static_cast<BYTE>(eTknCommandUnknown)) << "nobody scripted token 9";
    EXPECT_EQ(LivePtrCount(), m_livePtrsBefore);
    ASSERT_TRUE(cell);
    EXPECT_EQ(m_host.outstandingRetVals(), 1);
    SendMessageA(m_host.window(), TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(cell));
    EXPECT_EQ(m_host.outstandingRetVals(), 0);
}

TEST_F(ReturnedValue, InitTknLeavesNoTokenBehindWhenCalledTwice)
{
    ASSERT_TRUE(passing_tokens::InitTkn(4));
    ASSERT_TRUE(passing_tokens::InitTkn(1));
    LPRETVAL cell = nullptr;
    passing_tokens::SendTkn(m_host.window(), aAppAtom, TPHM_SENDTOKEN, 9, 1, &cell);
    SendMessageA(m_host.window(), TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(cell));
    EXPECT_EQ(LastSent().blockSize, TOKENDATA_SIZE(1));
}
}
