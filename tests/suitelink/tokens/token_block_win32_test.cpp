// The token block as the host receives it, from both forms of the routines.
#include "suitelink/tokens/passing_tokens.h"
#include "tests/suitelink/tokens/token_host.h"

namespace {
using TokenBlock = TokenHost;

TEST_F(TokenBlock, ATokenWithoutParametersIsTheHeaderAndSixteenZeroBytes)
{
    LPRETVAL cell = nullptr;
    ASSERT_TRUE(passing_tokens::InitTkn(0));
    passing_tokens::SendTkn(m_host.window(), 0x0777, TPHM_SENDTOKEN, 0x1234, 0, &cell);
    SendMessageA(m_host.window(), TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(cell));

    std::vector<BYTE> expected(48, 0);
    expected[8] = 0x23, expected[9] = 0xC1;   // wSenderAtom
    expected[14] = 0x77, expected[15] = 0x07; // wAppAtom
    expected[18] = 0x34, expected[19] = 0x12; // wTokenID
    EXPECT_EQ(LastSent().bytes, expected);
    EXPECT_EQ(LastSent().blockSize, 48u);
}

TEST_F(TokenBlock, TwoParametersByteForByte)
{
    LPRETVAL cell = nullptr;
    ASSERT_TRUE(passing_tokens::InitTkn(2));
    const char* text = "ab";
    passing_tokens::AddTknParm(0, eParmStringAnsi, 0, reinterpret_cast<PARAMETER>(text));
    passing_tokens::AddTknParm(1, eParmWordSigned, TKNPARM_OMITTED, 0xFFFFFFFE);
    passing_tokens::SendTkn(m_host.window(), 0x0102, TPHM_SENDTOKEN, 0xEF0C, 2, &cell);
    SendMessageA(m_host.window(), TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(cell));

    DWORD pointer = reinterpret_cast<DWORD>(text);
    const BYTE p0 = pointer & 0xFF, p1 = (pointer >> 8) & 0xFF, p2 = (pointer >> 16) & 0xFF, p3 = pointer >> 24;
    const std::vector<BYTE> expected = {
        0, 0, 0, 0, 0, 0, 0, 0, 0x23, 0xC1, 0, 0, 0, 0, 0x02, 0x01,  // reserved, sender, reserved, app
        0, 0, 0x0C, 0xEF, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        // reserved, id, count, reserved
        78, 0, 0, 0, 0, 0, 0, 0, p0, p1, p2, p3, 0, 0, 0, 0,         // entry 0: the caller's text
        84, 0, 0, 0, 0, 0x80, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, // entry 1: left out
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              // closing zeros
    };
    EXPECT_EQ(LastSent().bytes, expected);
    EXPECT_EQ(LastSent().blockSize, 80u);
    EXPECT_EQ(LastSent().texts[0], "ab");
}

// Every parameter type in both forms: the entry's bytes, and for the text
// types the text behind uData (the caller's own in the passing form, a copy
// in the copying form).
TEST_F(TokenBlock, EachParameterTypeInBothForms)
{
    const char ansi[] = "text";
    const WCHAR wide[] = L"wide";
    for (DWORD type = eParmAny; type <= eParmUserDialog; ++type) {
        SCOPED_TRACE(type);
        bool ansiText = PARMTYPE_IS_ANSI_TEXT(type), wideText = PARMTYPE_IS_WORD_TEXT(type);
        PARAMETER value = ansiText ? reinterpret_cast<PARAMETER>(ansi)
                          : wideText ? reinterpret_cast<PARAMETER>(wide) : 0x01020304;

        LPRETVAL cell = nullptr;
        ASSERT_TRUE(passing_tokens::InitTkn(1));
        passing_tokens::AddTknParm(0, type, 0, value);
        passing_tokens::SendTkn(m_host.window(), aAppAtom, TPHM_SENDTOKEN, 1, 1, &cell);
        SendMessageA(m_host.window(), TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(cell));
        EXPECT_EQ(EntryBytes(0), EntryOf(type, 0, value)) << "passing form";

        ASSERT_TRUE(copying_tokens::InitTkn(1));
        copying_tokens::AddTknParm(0, type, 0, value);
        copying_tokens::SendTkn(1);
        copying_tokens::FreeTkn();
        const DATABLOCK& entry = LastSent().token().DataBlock[0];
        EXPECT_EQ(entry.dwType, type);
        EXPECT_EQ(entry.wFlags, 0);
        if (ansiText || wideText)
            EXPECT_NE(entry.uData.dwValue, value) << "the copying form sends its own copy";
        else
            EXPECT_EQ(EntryBytes(0), EntryOf(type, 0, value)) << "copying form";
        EXPECT_EQ(LastSent().texts[0], ansiText ? ansi : "");
        EXPECT_EQ(LastSent().wideTexts[0], wideText ? wide : L"");
    }
}

TEST_F(TokenBlock, ALeftOutParameterCarriesTheFlagAndTheValuePassed)
{
    ASSERT_TRUE(copying_tokens::InitTkn(2));
    copying_tokens::AddTknParm(0, eParmStringAnsi, TKNPARM_OMITTED, reinterpret_cast<PARAMETER>(""));
    copying_tokens::AddTknParm(1, eParmBoolean, TKNPARM_OMITTED, 0);
    copying_tokens::SendTkn(5);
    const TOKENDATA& token = LastSent().token();
    EXPECT_EQ(token.DataBlock[0].wFlags, TKNPARM_OMITTED);
    EXPECT_EQ(LastSent().texts[0], "");
    EXPECT_NE(token.DataBlock[0].uData.lpvPtr, nullptr) << "an empty text is still a text";
    EXPECT_EQ(EntryBytes(1), EntryOf(eParmBoolean, TKNPARM_OMITTED, 0));
}

TEST_F(TokenBlock, TheCopyingFormCountsItsParametersAtTheStart)
{
    LPTOKENDATA token = copying_tokens::InitTkn(3);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->dwParmCount, 3u);
    EXPECT_EQ(GlobalSize(GlobalHandle(token)), TOKENDATA_SIZE(3));
}

TEST_F(TokenBlock, NothingIsWrittenBeyondTheBlockNorSentFromNone)
{
    EXPECT_FALSE(copying_tokens::AddTknParm(0, eParmBoolean, 0, 1)) << "no block yet";
    EXPECT_EQ(copying_tokens::SendTkn(7), kTknNotSent);

    ASSERT_TRUE(copying_tokens::InitTkn(1));
    EXPECT_FALSE(copying_tokens::AddTknParm(1, eParmStringAnsi, 0, reinterpret_cast<PARAMETER>("x")));
    copying_tokens::FreeTkn();

    LPRETVAL cell = reinterpret_cast<LPRETVAL>(1);
    EXPECT_EQ(passing_tokens::SendTkn(m_host.window(), aAppAtom, TPHM_SENDTOKEN, 7, 0, &cell), kTknNotSent);
    EXPECT_EQ(cell, nullptr);
    ASSERT_TRUE(passing_tokens::InitTkn(1));
    EXPECT_FALSE(passing_tokens::AddTknParm(1, eParmBoolean, 0, 1));
    EXPECT_EQ(passing_tokens::SendTkn(m_host.window(), aAppAtom, TPHM_SENDTOKEN, 7, 2, &cell), kTknNotSent)
        << "a count beyond the block is not sent";
    ASSERT_TRUE(passing_tokens::InitTkn(0));
    EXPECT_EQ(passing_tokens::SendTkn(nullptr, aAppAtom, TPHM_SENDTOKEN, 7, 0, &cell), kTknNotSent)
        << "no host window";
    EXPECT_TRUE(m_host.sentTokens().empty());
}
}
