// The host window answering a sender directly: the RETVAL it lends for each
// kind of reply, what it counts of hand-backs, and the word processor's
// clipboard side.
#include "suite/exthost/extension_host.h"
#include "tests/suite/exthost/document_clipboard_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// A token as an extension builds one: a movable global block.
class SentBlock
{
public:
    SentBlock(WORD tokenId, DWORD count, SIZE_T size = 0)
        : m_handle(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size ? size : TOKENDATA_SIZE(count))),
          m_token(static_cast<LPTOKENDATA>(GlobalLock(m_handle)))
    {
        m_token->wTokenID = tokenId;
        m_token->dwParmCount = count;
    }
    ~SentBlock()
    {
        GlobalUnlock(m_handle);
        GlobalFree(m_handle);
    }
    LPTOKENDATA get() const { return m_token; }

    // Sends it; the host's RETVAL lands in cell.
    LRESULT Send(HWND host, LPRETVAL& cell) const
    {
        RETDATA retData = {m_token, &cell};
        cell = nullptr;
        return SendMessageA(host, TPHM_SENDTOKEN, 0, reinterpret_cast<LPARAM>(&retData));
    }

private:
    HGLOBAL m_handle;
    LPTOKENDATA m_token;
};

void HandBack(const ExtensionHost& host, LPRETVAL retVal)
{
    SendMessageA(host.window(), TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(retVal));
}

template <typename T> T At(const RETVAL* retVal, size_t offset)
{
    T value;
    std::memcpy(&value, reinterpret_cast<const BYTE*>(retVal) + offset, sizeof value);
    return value;
}

TEST(HostWindow, LendsTheScriptedValueAtItsOffsets)
{
    ExtensionHost host("Lexaro");
    TokenReply boolean;
    boolean.result = 0x55AA0000;
    boolean.retType = eRetBoolean;
    boolean.value = 1;
    TokenReply number;
    number.retType = eRetDouble134;
    number.number = -0.25;
    TokenReply ansi;
    ansi.retType = eRetStringAnsi;
    ansi.text = "Document1";
    TokenReply wide;
    wide.retType = eRetStringWord;
    wide.wideText = L"Doc";
    host.Script(1, boolean);
    host.Script(2, number);
    host.Script(3, ansi);
    host.Script(4, wide);

    LPRETVAL cell = nullptr;
    EXPECT_EQ(SentBlock(1, 0).Send(host.window(), cell), 0x55AA0000) << "upper bytes pass as scripted";
    ASSERT_TRUE(cell);
    EXPECT_EQ(At<DWORD>(cell, 28), static_cast<DWORD>(eRetBoolean));
    EXPECT_EQ(At<DWORD>(cell, 136), 1u);
    HandBack(host, cell);

    SentBlock(2, 0).Send(host.window(), cell);
    EXPECT_EQ(At<double>(cell, 136), -0.25);
    HandBack(host, cell);

    SentBlock(3, 0).Send(host.window(), cell);
    EXPECT_EQ(At<WORD>(cell, 136), 9);
    EXPECT_STREQ(reinterpret_cast<const char*>(cell) + 138, "Document1");
    HandBack(host, cell);

    SentBlock(4, 0).Send(host.window(), cell);
    EXPECT_EQ(At<WORD>(cell, 136), 3);
    EXPECT_EQ(std::wstring(reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(cell) + 138)), L"Doc");
    HandBack(host, cell);

    EXPECT_EQ(host.freeCounts().freed, 4);
    EXPECT_EQ(host.outstandingRetVals(), 0);
    EXPECT_EQ(host.SentTokenIds(), (std::vector<WORD>{1, 2, 3, 4}));
}

TEST(HostWindow, CountsHandBacksOfNothingOfStrangersAndTwice)
{
    ExtensionHost host("Lexaro");
    LPRETVAL cell = nullptr;
    SentBlock(1, 0).Send(host.window(), cell);
    RETVAL stranger = {};

    HandBack(host, nullptr);
    HandBack(host, &stranger);
    HandBack(host, cell);
    HandBack(host, cell);

    const FreeCounts& counts = host.freeCounts();
    EXPECT_EQ(counts.freed, 1);
    EXPECT_EQ(counts.nullFrees, 1);
    EXPECT_EQ(counts.unknownFrees, 1);
    EXPECT_EQ(counts.doubleFrees, 1);
    EXPECT_EQ(host.outstandingRetVals(), 0);
}

TEST(HostWindow, ABlockTooSmallForItsCountRunsNothing)
{
    ExtensionHost host("Lexaro");
    TokenReply scripted;
    scripted.retType = eRetBoolean;
    host.Script(1, scripted);
    LPRETVAL cell = nullptr;
    SentBlock tooSmall(1, 2, TOKENDATA_SIZE(1));

    EXPECT_EQ(tooSmall.Send(host.window(), cell), static_cast<BYTE>(eTknInvalidParameter));
    const SentToken& sent = host.sentTokens().back();
    EXPECT_TRUE(sent.countBeyondBlock);
    EXPECT_EQ(sent.bytes.size(), TOKENDATA_SIZE(1)) << "nothing is read beyond the block";
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->dwRetType, static_cast<DWORD>(eRetNone));
    HandBack(host, cell);
}

TEST(HostWindow, ASendWithoutATokenIsRefusedAndCounted)
{
    ExtensionHost host("Lexaro");
    LPRETVAL cell = nullptr;
    RETDATA empty = {nullptr, &cell};
    EXPECT_EQ(SendMessageA(host.window(), TPHM_SENDTOKEN, 0, reinterpret_cast<LPARAM>(&empty)),
              static_cast<BYTE>(eTknInvalidParameter));
    EXPECT_EQ(SendMessageA(host.window(), TPHM_SENDTOKEN, 0, 0), static_cast<BYTE>(eTknInvalidParameter));
    EXPECT_EQ(host.badSends(), 2);
    EXPECT_EQ(cell, nullptr);
    EXPECT_TRUE(host.sentTokens().empty());
}

TEST(HostWindow, RecordsACellTheSenderDidNotClear)
{
    ExtensionHost host("Lexaro");
    SentBlock block(1, 0);
    LPRETVAL cell = reinterpret_cast<LPRETVAL>(0x1234);
    RETDATA retData = {block.get(), &cell};
    SendMessageA(host.window(), TPHM_SENDTOKEN, 0, reinterpret_cast<LPARAM>(&retData));
    EXPECT_TRUE(host.sentTokens().back().cellNotCleared);
    HandBack(host, cell);
}

// The word processor's side of third-party codes, in the shared code's
// document clipboard format.
class DocumentClipboard : public DocumentClipboardFixture
{
protected:
    ExtensionHost m_host{"Lexaro"};
};

TEST_F(DocumentClipboard, TakesTheFragmentInAndPutsTheFoundCodeOut)
{
    TokenReply take;
    take.takeClipboardFragment = true;
    TokenReply put;
    put.putClipboardFragment = std::vector<BYTE>{0xE1, 0x0B, 0x0F, 0x00};
    m_host.Script(19, take);
    m_host.Script(0x8107, put);
    LPRETVAL cell = nullptr;

    Put({1, 2, 3});
    SentBlock(19, 0).Send(m_host.window(), cell);
    HandBack(m_host, cell);
    SentBlock(0x8107, 0).Send(m_host.window(), cell);
    HandBack(m_host, cell);

    ASSERT_EQ(m_host.takenFragments().size(), 1u);
    EXPECT_EQ(m_host.takenFragments()[0], (std::vector<BYTE>{1, 2, 3}));
    EXPECT_EQ(Held(), (std::vector<BYTE>{0xE1, 0x0B, 0x0F, 0x00}));
}

TEST_F(DocumentClipboard, AnEmptyClipboardGivesAnEmptyFragment)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    TokenReply take;
    take.takeClipboardFragment = true;
    m_host.Script(19, take);
    LPRETVAL cell = nullptr;
    SentBlock(19, 0).Send(m_host.window(), cell);
    HandBack(m_host, cell);
    ASSERT_EQ(m_host.takenFragments().size(), 1u);
    EXPECT_TRUE(m_host.takenFragments()[0].empty());
}
}
