// Find 3rd Party Code as a user runs it: the search tokens in their order,
// the found code read from the fragment the word processor copies, and the
// user's clipboard before and after.
#include "tests/extensions/tagsmith/clipboard_contents.h"
#include "tests/extensions/tagsmith/fragment_bytes.h"
#include "tests/extensions/tagsmith/tagsmith_session.h"

#include <gtest/gtest.h>

namespace {
const WORD kDocumentName = 0xC025;
const WORD kSearchFromStart = 0x81EE;
const WORD kSearchText = 0x225;
const WORD kSearchSetup = 0x23D;
const WORD kSearchNext = 0x81A1;
const WORD kCopyFound = 0x8107;
const WORD kSearchDone = 5;
const char kUnreadable[] = "The third party code that was found could not be read from the Clipboard.";

class FindCode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_session.status(), LoadStatus::Loaded);
        for (WORD id : {kSearchFromStart, kSearchText, kSearchSetup, kCopyFound, kSearchDone})
            host().Script(id, TokenReply());
        WriteClipboard(nullptr, {{CF_TEXT, TextBytes("hello")}, {m_documentFormat, FragmentBytes("mine")}});
        m_before = ReadClipboard();
    }

    ExtensionHost& host() { return m_session.host(); }

    // The document as the word processor's search sees it: whether the next
    // search finds a code, and the fragment it then copies.
    void Document(bool found, const std::vector<BYTE>& copied = {})
    {
        TokenReply next;
        next.result = found ? 0 : static_cast<BYTE>(eTknCommandNotFound);
        host().Script(kSearchNext, next);
        TokenReply copy;
        if (!copied.empty())
            copy.putClipboardFragment = copied;
        host().Script(kCopyFound, copy);
    }

    // Clicks the Find button; returns the ids of the tokens it sent.
    std::vector<WORD> Find(HWND dialog)
    {
        const size_t sent = host().sentTokens().size();
        SendClick(dialog, IDOK);
        std::vector<WORD> ids = host().SentTokenIds();
        return std::vector<WORD>(ids.begin() + sent, ids.end());
    }

    TagsmithSession m_session;
    UINT m_documentFormat = RegisterClipboardFormatA("Lexaro 7 Document Fragment");
    ClipboardContents m_before;
};

const std::vector<WORD> kFirstSearch = {kSearchFromStart, kSearchText, kSearchSetup, kSearchNext, kCopyFound,
                                        kSearchDone};
const std::vector<WORD> kNextSearch = {kSearchText, kSearchSetup, kSearchNext, kCopyFound, kSearchDone};
const std::vector<WORD> kSearchFindingNothing = {kSearchText, kSearchSetup, kSearchNext};

TEST_F(FindCode, AFoundCodeShowsItsTextAndTheNextFindGoesOn)
{
    HWND dialog = m_session.OpenFind();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(ControlText(dialog, IDOK), "Find First");
    EXPECT_EQ(host().SentTokenIds(), (std::vector<WORD>{kDocumentName}));
    Document(true, FragmentBytes("XYZ"));

    EXPECT_EQ(Find(dialog), kFirstSearch);
    EXPECT_EQ(ControlText(dialog, kTextEdit), "XYZ");
    EXPECT_EQ(ControlText(dialog, IDOK), "Find Next");
    EXPECT_EQ(ReadClipboard(), m_before);

    const std::vector<SentToken>& sent = host().sentTokens();
    const SentToken& text = sent[sent.size() - 5];
    ASSERT_EQ(text.token().dwParmCount, 1u);
    EXPECT_EQ(text.token().DataBlock[0].dwType, static_cast<DWORD>(eParmStringWord));
    EXPECT_EQ(text.token().DataBlock[0].wFlags, 0);
    EXPECT_EQ(text.wideTexts[0], std::wstring(1, WCHAR(0xFC65)));
    const SentToken& next = sent[sent.size() - 3];
    ASSERT_EQ(next.token().dwParmCount, 1u);
    EXPECT_EQ(next.token().DataBlock[0].dwType, static_cast<DWORD>(eParmEnumeration));
    EXPECT_EQ(next.token().DataBlock[0].uData.dwValue, 1u);

    Document(true, FragmentBytes("second"));
    EXPECT_EQ(Find(dialog), kNextSearch);
    EXPECT_EQ(ControlText(dialog, kTextEdit), "second");
    EXPECT_EQ(ReadClipboard(), m_before);
    EXPECT_TRUE(m_session.boxes().boxes().empty());
    EXPECT_EQ(host().outstandingRetVals(), 0);
    EXPECT_EQ(host().freeCounts().errors(), 0);
}

TEST_F(FindCode, ASearchThatFindsNothingEmptiesTheTextWithNoBoxAndTheNextStartsOver)
{
    HWND dialog = m_session.OpenFind();
    ASSERT_TRUE(dialog);
    Document(true, FragmentBytes("XYZ"));
    Find(dialog);
    ASSERT_EQ(ControlText(dialog, IDOK), "Find Next");

    Document(false);
    EXPECT_EQ(Find(dialog), kSearchFindingNothing) << "nothing is copied when nothing was found";
    EXPECT_EQ(ControlText(dialog, kTextEdit), "");
    EXPECT_EQ(ControlText(dialog, IDOK), "Find First");
    EXPECT_EQ(ReadClipboard(), m_before);
    EXPECT_TRUE(m_session.boxes().boxes().empty());

    Document(true, FragmentBytes("again"));
    EXPECT_EQ(Find(dialog), kFirstSearch);
    EXPECT_EQ(ControlText(dialog, kTextEdit), "again");
}

TEST_F(FindCode, AnEmptyDocumentFindsNothingFromTheStart)
{
    HWND dialog = m_session.OpenFind();
    ASSERT_TRUE(dialog);
    Document(false);
    std::vector<WORD> first = kSearchFindingNothing;
    first.insert(first.begin(), kSearchFromStart);
    EXPECT_EQ(Find(dialog), first);
    EXPECT_EQ(Find(dialog), first) << "every search starts over while nothing is found";
    EXPECT_EQ(ControlText(dialog, kTextEdit), "");
    EXPECT_TRUE(m_session.boxes().boxes().empty());
    EXPECT_EQ(ReadClipboard(), m_before);
}

TEST_F(FindCode, ACodeThatCannotBeReadLeavesAnEmptyTextAndTheClipboardAsItWas)
{
    std::vector<BYTE> cut = FragmentBytes("XYZ");
    cut.resize(40);
    std::vector<BYTE> stepOfZero = FragmentBytes("XYZ");
    stepOfZero[35] = 0x0C;
    stepOfZero[36] = stepOfZero[37] = 0;
    std::vector<BYTE> tooShort = FragmentBytes("XYZ");
    tooShort[36] = 11;
    struct Case
    {
        const char* name;
        std::vector<BYTE> copied;
    };
    const Case cases[] = {
        {"a fragment cut short", cut},
        {"a step of 0", stepOfZero},
        {"a function shorter than its frame", tooShort},
        {"nothing copied: the user's own fragment is not taken for it", {}},
    };
    HWND dialog = m_session.OpenFind();
    ASSERT_TRUE(dialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDlgItemTextA(dialog, kTextEdit, "before");
        const size_t boxes = m_session.boxes().boxes().size();
        Document(true, c.copied);
        EXPECT_EQ(Find(dialog), kFirstSearch);
        EXPECT_EQ(ControlText(dialog, kTextEdit), "");
        EXPECT_EQ(ControlText(dialog, IDOK), "Find First");
        ASSERT_EQ(m_session.boxes().boxes().size(), boxes + 1);
        EXPECT_EQ(m_session.boxes().boxes().back(), (CaughtBox{"ERROR", kUnreadable}));
        EXPECT_EQ(ReadClipboard(), m_before);
    }
}

TEST_F(FindCode, StoppingAtTheSaveQuestionCopiesNothing)
{
    const UINT unrendered = TestFormat(4);
    ASSERT_TRUE(OpenClipboard(nullptr));
    SetClipboardData(unrendered, nullptr);
    CloseClipboard();
    HWND dialog = m_session.OpenFind();
    ASSERT_TRUE(dialog);
    Document(true, FragmentBytes("XYZ"));
    m_session.boxes().AnswerWith(IDNO);
    std::vector<WORD> first = kSearchFindingNothing;
    first.insert(first.begin(), kSearchFromStart);
    EXPECT_EQ(Find(dialog), first);
    EXPECT_EQ(ControlText(dialog, kTextEdit), "");
    EXPECT_EQ(ControlText(dialog, IDOK), "Find First");
    EXPECT_EQ(ClipboardBytes(CF_TEXT), TextBytes("hello"));
    EXPECT_EQ(ClipboardBytes(m_documentFormat), FragmentBytes("mine"));
}

TEST_F(FindCode, TwoFindDialogsKeepTheirOwnSearch)
{
    HWND first = m_session.OpenFind();
    HWND second = m_session.OpenFind();
    ASSERT_TRUE(first && second);
    Document(true, FragmentBytes("XYZ"));
    EXPECT_EQ(Find(first), kFirstSearch);
    EXPECT_EQ(ControlText(first, IDOK), "Find Next");
    EXPECT_EQ(ControlText(second, IDOK), "Find First") << "the other dialog's button is untouched";
    EXPECT_EQ(ControlText(second, kTextEdit), "");
    EXPECT_EQ(Find(second), kFirstSearch) << "its own first search starts from the top";
    EXPECT_EQ(Find(first), kNextSearch);
}
}
