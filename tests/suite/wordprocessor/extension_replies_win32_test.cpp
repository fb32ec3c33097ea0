// The word processor's answers to an extension's tokens: the document's name,
// and its third-party codes taken in from the clipboard and searched, each
// found code copied back in the document format.
#include "suite/wordprocessor/extension_replies.h"
#include "tests/suite/exthost/document_clipboard_fixture.h"
#include "tests/suite/wordprocessor/code_bytes.h"

#include <gtest/gtest.h>

namespace {
// Sends a token without parameters as an extension does; returns the result
// and, in text, the 8-bit text of the returned value ("<none>" for another).
LRESULT Send(const ExtensionHost& host, WORD tokenId, std::string* text = nullptr)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, TOKENDATA_SIZE(0));
    LPTOKENDATA token = static_cast<LPTOKENDATA>(GlobalLock(block));
    token->wTokenID = tokenId;
    LPRETVAL cell = nullptr;
    RETDATA retData = {token, &cell};
    LRESULT result = SendMessageA(host.window(), TPHM_SENDTOKEN, 0, reinterpret_cast<LPARAM>(&retData));
    if (text)
        *text = cell && cell->dwRetType == eRetStringAnsi ? cell->szText : "<none>";
    SendMessageA(host.window(), TPHM_FREERETVAL, 0, reinterpret_cast<LPARAM>(cell));
    GlobalUnlock(block);
    GlobalFree(block);
    return result;
}

std::string NamedDocument(const std::string& documentPath)
{
    ExtensionHost host("Lexaro");
    DocumentCodes codes;
    AnswerAsWordProcessor(host, documentPath, codes);
    std::string name;
    Send(host, kCurrentDocumentTkn, &name);
    return name;
}

TEST(WordProcessorReplies, TheCurrentDocumentIsNamedWithoutItsFolder)
{
    EXPECT_EQ(NamedDocument("C:\\docs\\REPORT.LXD"), "REPORT.LXD");
    EXPECT_EQ(NamedDocument("build/win32/examples/EXAMPLE.LXD"), "EXAMPLE.LXD");
    EXPECT_EQ(NamedDocument("PLAIN.LXD"), "PLAIN.LXD");
    EXPECT_EQ(NamedDocument(""), "") << "no document open";
}

class DocumentClipboard : public DocumentClipboardFixture
{
protected:
    void SetUp() override
    {
        DocumentClipboardFixture::SetUp();
        AnswerAsWordProcessor(m_host, "C:\\docs\\REPORT.LXD", m_codes);
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const DocumentFunction& code : m_codes.codes())
            texts.push_back(ThirdPartyCodeText(code));
        return texts;
    }
    // One step of an extension's search: the next code, copied when found.
    bool FindAndCopy()
    {
        Send(m_host, kSearchTextTkn);
        Send(m_host, kSearchSetupTkn);
        bool found = (Send(m_host, kFindCodeTkn) & 0xFF) == 0;
        if (found) {
            EXPECT_EQ(Send(m_host, kCopyFoundCodeTkn) & 0xFF, 0);
        }
        Send(m_host, kSearchDoneTkn);
        return found;
    }

    ExtensionHost m_host{"Lexaro"};
    DocumentCodes m_codes;
};

TEST_F(DocumentClipboard, TakenCodesAreFoundInTheirOrderAndEachIsCopiedAsAFragment)
{
    Put(FragmentOf(Code("first")));
    Send(m_host, kTakeFragmentTkn);
    std::vector<BYTE> two = Code("second");
    const DocumentFunction third = Code("third");
    two.insert(two.end(), third.begin(), third.end());
    Put(FragmentOf(two));
    Send(m_host, kTakeFragmentTkn);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"first", "second", "third"}));

    Send(m_host, kSearchFromStartTkn);
    for (const char* text : {"first", "second", "third"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(FindAndCopy());
        EXPECT_EQ(Held(), FragmentOf(Code(text)));
    }
    const std::vector<BYTE> lastCopied = Held();
    EXPECT_FALSE(FindAndCopy()) << "past the last code";
    EXPECT_EQ(Send(m_host, kCopyFoundCodeTkn) & 0xFF, static_cast<BYTE>(eTknCommandNotFound));
    EXPECT_EQ(Held(), lastCopied) << "nothing found, nothing copied";
    EXPECT_FALSE(FindAndCopy()) << "the search stays at the end";

    Put(FragmentOf(Code("fourth")));
    Send(m_host, kTakeFragmentTkn);
    ASSERT_TRUE(FindAndCopy()) << "a code added at the end is found next";
    EXPECT_EQ(Held(), FragmentOf(Code("fourth")));

    Send(m_host, kSearchFromStartTkn);
    ASSERT_TRUE(FindAndCopy());
    EXPECT_EQ(Held(), FragmentOf(Code("first"))) << "a search started again begins at the top";
}

TEST_F(DocumentClipboard, AClipboardWithoutAFragmentAddsNothing)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    Send(m_host, kTakeFragmentTkn);
    EXPECT_TRUE(m_codes.codes().empty());
    Send(m_host, kSearchFromStartTkn);
    EXPECT_FALSE(FindAndCopy());
    EXPECT_TRUE(Held().empty());
}
}
