/*
 * Writes good and damaged headers to temporary files and opens them, checking the returned
 * document, the message box, the caller's header copy and the global header. A refusal shows one
 * box, gives null and leaves the file closed. A successful open fills both headers and has to be
 * paired with CloseDocument, which also drops the index that ReadIndex loaded. The last cases list
 * the header fields of an open plain file.
 */
#include "inspector/docformat/document_open.h"

#include "inspector/docformat/decoder_state.h"
#include "inspector/seam/doc_file.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "tests/support/box_catcher.h"
#include "tests/support/temp_file.h"

#include <cstring>
#include <functional>

namespace {
using DocumentOpen = DecoderTest;

const CaughtBox ERROR_BOX(const char* text) { return {"Error", text}; }

// Compares raw bytes, padding included if the struct has any, so a field added to the header is
// covered without a change here.
bool SameHeader(const PrefixHeader& a, const PrefixHeader& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Refusal
{
    const char* what;
    // Changes a valid standard header, so that a case has just the faults it names.
    std::function<void(PrefixHeader&)> damage;
    const char* text;
};

TEST_F(DocumentOpen, RefusesBadHeadersWithTheFirstReasonThatApplies)
{
    // The text for the magic has no comma after LXG, the one for product and file type has. The
    // second case is wrong in both magic and product and expects the text without the comma, which
    // shows that the magic is tested first.
    const Refusal refusals[] = {
        {"bad magic", [](PrefixHeader& h) { h.magic = 0x43584CFE; }, "NOT a LX Document, LXG OR Set file"},
        {"bad magic and product", [](PrefixHeader& h) { h.magic = 0; h.productType = 2; },
         "NOT a LX Document, LXG OR Set file"},
        {"product 2", [](PrefixHeader& h) { h.productType = 2; }, "NOT a LX Document, LXG, OR Set file"},
        {"file type 0x0B", [](PrefixHeader& h) { h.fileType = 0x0B; }, "NOT a LX Document, LXG, OR Set file"},
        {"major version 0 of a graphics file",
         [](PrefixHeader& h) { h.fileType = FILETYPE_GRAPHICS; h.majorVersion = 0; },
         "Not a LX6.0 or LX7.0 type document"},
        {"encrypted", [](PrefixHeader& h) { h.encryptionKey = 1; }, "Document is encrypted"},
    };
    for (const Refusal& refusal : refusals) {
        PrefixHeader header = StandardHeader();
        refusal.damage(header);
        TempFile file;
        file.write(HeaderBytes(header));

        BoxCatcher catcher;
        PrefixHeader copy = {};
        EXPECT_EQ(OpenDocument(file.path().c_str(), &copy), nullptr) << refusal.what;
        EXPECT_EQ(catcher.boxes(), std::vector<CaughtBox>{ERROR_BOX(refusal.text)}) << refusal.what;
        EXPECT_TRUE(file.remove()) << refusal.what << ": the refused file stays open";
    }
}

TEST_F(DocumentOpen, RefusesFilesTooShortForAHeaderWithoutUsingStaleBytes)
{
    Bytes start = HeaderBytes(StandardHeader());
    // The ten bytes are a correct beginning, so the refusal must come from the short read and not
    // from a wrong value in them.
    start.resize(10);
    TempFile file;
    file.write(start);

    BoxCatcher catcher;
    PrefixHeader copy = {};
    EXPECT_EQ(OpenDocument(file.path().c_str(), &copy), nullptr);
    EXPECT_EQ(catcher.boxes(), std::vector<CaughtBox>{ERROR_BOX("NOT a LX Document, LXG OR Set file")});
    EXPECT_EQ(copy.fileType, 0) << "the caller's copy is left as it was";
    EXPECT_TRUE(file.remove());
}

TEST_F(DocumentOpen, MissingFileShowsTheOpenFailureAndTheNextOpenWorks)
{
    TempFile missing, good;
    good.write(HeaderBytes(StandardHeader()));
    BoxCatcher catcher;
    PrefixHeader copy = {};

    EXPECT_EQ(OpenDocument(missing.path().c_str(), &copy), nullptr);
    EXPECT_EQ(catcher.boxes(), std::vector<CaughtBox>{ERROR_BOX("File open failed.")});

    DocFile* doc = OpenDocument(good.path().c_str(), &copy);
    ASSERT_NE(doc, nullptr);
    // Still the one box from the failed open: the catcher keeps what it caught.
    EXPECT_EQ(catcher.boxes().size(), 1u);
    CloseDocument(doc);
}

TEST_F(DocumentOpen, AcceptsDocumentsSetFilesAndGraphicsFiles)
{
    for (BYTE type : {FILETYPE_DOCUMENT, FILETYPE_SET, FILETYPE_GRAPHICS}) {
        PrefixHeader header = StandardHeader(type);
        header.majorVersion = 1;
        // 0x1234 lies far behind the end of this file, which holds a header and nothing else, so
        // opening must not depend on the area being there.
        header.docOffset = 0x1234;
        TempFile file;
        file.write(HeaderBytes(header));

        BoxCatcher catcher;
        PrefixHeader copy = {};
        DocFile* doc = OpenDocument(file.path().c_str(), &copy);
        ASSERT_NE(doc, nullptr) << unsigned(type);
        EXPECT_TRUE(catcher.boxes().empty());
        EXPECT_TRUE(SameHeader(copy, header));
        EXPECT_TRUE(SameHeader(g_header, header));
        EXPECT_EQ(CloseDocument(doc), 0);
        EXPECT_TRUE(file.remove());
    }
}

TEST_F(DocumentOpen, CloseFreesTheIndex)
{
    DocumentBuilder builder;
    builder.addPacket({0, 0x01, 1, 0, Bytes{1, 2}, {}, {}});
    TempFile file;
    file.write(builder.build());
    PrefixHeader copy = {};
    DocFile* doc = OpenDocument(file.path().c_str(), &copy);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(ReadIndex(doc, nullptr), 0);
    ASSERT_NE(g_index, nullptr);
    // g_index is global, so an index left behind would still be there when the next document
    // opens.
    CloseDocument(doc);
    EXPECT_EQ(g_index, nullptr);
}

std::vector<std::string> HeaderLines(WORD indexOffset)
{
    PrefixHeader header = StandardHeader();
    header.docOffset = 0x2A0;
    header.minorVersion = 0x0B;
    header.indexOffset = indexOffset;
    TempFile file;
    file.write(HeaderBytes(header));
    PrefixHeader copy = {};
    DocFile* doc = OpenDocument(file.path().c_str(), &copy);
    LineCapture list;
    EXPECT_EQ(ListHeaderFields(doc, list.handle()), 0) << "a plain file runs no index check";
    CloseDocument(doc);
    return list.lines();
}

TEST_F(DocumentOpen, ListsTheHeaderFieldsOfAPlainFile)
{
    const std::vector<std::string> expected = {
        "Offset to document area = 0x2A0",
        "Product type   = 0x1",
        "File Type      = 0xA",
        "Major Version  = 0x2",
        "Minor Version  = 0xB",
        "Encryption key = 0x0",
        "Index offset = 0x10 bytes",
    };
    EXPECT_EQ(HeaderLines(16), expected);
    // A stored index offset of 0 stands for the place right behind the 16-byte header and is
    // listed as 0x10, the same as a stored 16. A stored 0x1A is listed as it is.
    EXPECT_EQ(HeaderLines(0).back(), "Index offset = 0x10 bytes");
    EXPECT_EQ(HeaderLines(0x1A).back(), "Index offset = 0x1A bytes");
}
}
