/*
 * Checks how the file header is read, named and printed, and which files are then accepted for
 * walking. ReadFileHeader takes the base of the header, hands back product and file type, and
 * leaves the position at the first record when it accepts. Run without a list it reads silently;
 * run with one it also prints what it checked, up to the point of refusal. The last test goes
 * through the list and corruption walks to show what an accepted header with an unreachable first
 * record leads to.
 */
#include "gfx_fixture.h"

#include "inspector/graphics/file_header.h"
#include "inspector/graphics/graphics_decoder.h"
#include "inspector/graphics/record_codes.h"

#include "tests/inspector/fixtures/line_capture.h"

namespace {
using FileHeader = GfxTest;

// The other header fields keep the builder's defaults, so a refusal can come from nothing but
// these two bytes.
Bytes Header(BYTE product, BYTE fileType)
{
    GfxFileBuilder file;
    file.header.productType = product;
    file.header.fileType = fileType;
    return file.build();
}

TEST_F(FileHeader, AcceptsTheProductsAndFileTypesItCanWalk)
{
    struct Case
    {
        BYTE product;
        BYTE fileType;
        WORD accepted;
    };
    // Products 1 and 15 pass with file types 10, 15 and 22; a wrong value in either byte is enough
    // to refuse.
    const Case cases[] = {
        {1, 22, 1}, {1, 10, 1}, {1, 15, 1}, {15, 15, 1}, {15, 22, 1}, {15, 10, 1},
        {2, 22, 0}, {1, 17, 0}, {0, 22, 0}, {21, 22, 0}, {1, 0, 0},
    };
    for (const Case& c : cases) {
        OpenGfx gfx(Header(c.product, c.fileType));
        StartDirectRun(gfx, nullptr);
        BYTE product = 0, fileType = 0;
        EXPECT_EQ(ReadFileHeader(0, &product, &fileType), c.accepted) << int(c.product) << "/" << int(c.fileType);
        // Both bytes are handed back for refused files too, so a caller can still name what it
        // found.
        EXPECT_EQ(product, c.product);
        EXPECT_EQ(fileType, c.fileType);
        EXPECT_EQ(g_gfxPos, GFX_HEADER_SIZE) << "all 26 bytes are read";
    }
}

TEST_F(FileHeader, AWrongMagicIsRefusedAtItsFirstWrongByte)
{
    Bytes bytes = Header(1, 22);
    // The third byte is wrong, so three bytes are consumed and the output arguments keep their
    // 0x77 fill.
    bytes[2] = 'Y';
    OpenGfx gfx(bytes);
    StartDirectRun(gfx, nullptr);
    BYTE product = 0x77, fileType = 0x77;
    EXPECT_EQ(ReadFileHeader(0, &product, &fileType), 0);
    EXPECT_EQ(g_gfxPos, 3u);
    EXPECT_EQ(product, 0x77);
}

TEST_F(FileHeader, NamesProductsAndFileTypes)
{
    EXPECT_STREQ(ProductName(1), "(Lexaro)");
    EXPECT_STREQ(ProductName(15), "(Sketchora)");
    // Products 2 and 20 have no name of their own but are inside the range, so they show their
    // number; 0 and 21 are outside it.
    EXPECT_STREQ(ProductName(2), "(Product 2)");
    EXPECT_STREQ(ProductName(20), "(Product 20)");
    EXPECT_STREQ(ProductName(0), "(Unknown)");
    EXPECT_STREQ(ProductName(21), "(Unknown)");

    struct Case
    {
        BYTE fileType;
        BYTE product;
        const char* name;
    };
    // File type 15 is the one whose name is tried under two products, and it differs between them.
    // The unknown entries cover gaps inside the table as well as both ends.
    const Case cases[] = {
        {1, 1, "(macro)"},
        {5, 1, "(distribution list)"},
        {6, 1, "(Unknown)"},
        {9, 1, "(Unknown)"},
        {10, 1, "(LX document)"},
        {15, 1, "(LX column block)"},
        {15, 15, "(VZ Slide Show)"},
        {22, 15, "(LX lxg)"},
        {29, 1, "(LX spllere code moudule |WORD)"},
        {30, 1, "(LX equation resorcec)"},
        {31, 1, "(Unknown)"},
        {33, 1, "(LX spell code module |RULE)"},
        {35, 1, "(Unknown)"},
        {38, 1, "(LX rhyner pronunciation file)"},
        {39, 1, "(LX outside spell module)"},
        {40, 1, "(LX outside spell dictionary)"},
        {46, 1, "(LX External Spell Code Modul)"},
        {51, 1, "(LX lxcorp lincense database)"},
        {52, 1, "(Unknown)"},
        {0, 1, "(Unknown)"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FileTypeName(c.fileType, c.product), c.name) << int(c.fileType);
}

Lines VerboseHeader(const Bytes& bytes, WORD* accepted)
{
    LineCapture details;
    OpenGfx gfx(bytes);
    StartDirectRun(gfx, details.handle());
    BYTE product, fileType;
    *accepted = ReadFileHeader(0, &product, &fileType);
    // The header indents its lines, and the indent must be gone afterwards, also when the file was
    // refused.
    EXPECT_STREQ(g_gfxIndent, "");
    return details.lines();
}

const Lines HEADER_START = {"LXG File Header: ", "  LXCOPRP ID = ffh (-1)  LXC ", "  Start of Document = 1ah (26) "};

// The first argument is a copy, so the shared HEADER_START stays unchanged.
Lines With(Lines lines, const Lines& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST_F(FileHeader, VerboseHeadersOfGraphicsFilesShowTheExtension)
{
    GfxFileBuilder file;
    // The values are in the order in which they are printed: entries, completeness, encryption
    // block offset, file size 0x1234 = 4660, encryption version.
    file.extension = {3, 1, 0, 0x1234, 5};
    WORD accepted;
    EXPECT_EQ(VerboseHeader(file.build(), &accepted),
              With(HEADER_START, {"  Product Type = 1h (1) (Lexaro) ", "  File Type = 16h (22) (LX lxg) ",
                                  "  Major Version Number = 2h (2) ", "  Minor Version Number = 1h (1) ",
                                  "  Encryption Key = 0h (0)", " - Not Encrypted", " ",
                                  "  Packet Data Offset = 0h (0)", " - No Packets", " ",
                                  "  # of Entries in Extension = 3h (3) ", "  Resource Completeness Indicator = 1h (1) ",
                                  "  Encryption Block Offset = 0h (0)", " - No Encryption Block", " ",
                                  "  File Size = 1234h (4660)", " ", "  Encryption Version = 5h (5) "}));
    EXPECT_EQ(accepted, 1);

    file.header.encryptionKey = 0x77;
    file.header.indexOffset = 0x40;
    file.extension = {0, 0, 9, 0, 0};
    Lines lines = VerboseHeader(file.build(), &accepted);
    // Skips the three start lines and those for product, file type and the two version numbers.
    // Now the key and both offsets are set and lose their notes, while the zero file size gains
    // one.
    EXPECT_EQ(Lines(lines.begin() + 7, lines.end()),
              (Lines{"  Encryption Key = 77h (119)", " ", "  Packet Data Offset = 40h (64)", " ",
                     "  # of Entries in Extension = 0h (0) ", "  Resource Completeness Indicator = 0h (0) ",
                     "  Encryption Block Offset = 9h (9)", " ", "  File Size = 0h (0)", " - File Size not Computed", " ",
                     "  Encryption Version = 0h (0) "}));
}

TEST_F(FileHeader, VerboseHeadersOfOtherFilesStopAfterTheKey)
{
    WORD accepted;
    // File type 10 is accepted, but its header shows no packet offset and no extension.
    EXPECT_EQ(VerboseHeader(Header(1, 10), &accepted),
              With(HEADER_START, {"  Product Type = 1h (1) (Lexaro) ", "  File Type = ah (10) (LX document) ",
                                  "  Major Version Number = 2h (2) ", "  Minor Version Number = 1h (1) ",
                                  "  Encryption Key = 0h (0)", " - Not Encrypted", " "}));
    EXPECT_EQ(accepted, 1);
}

TEST_F(FileHeader, VerboseRefusalsShowWhatWasCheckedWithItsRangeLine)
{
    WORD accepted;
    // Product 2 is a known number, so it is refused without a range line; 21 gets one. A refused
    // product ends the output before the file type is shown.
    EXPECT_EQ(VerboseHeader(Header(2, 22), &accepted), With(HEADER_START, {"  Product Type = 2h (2) (Product 2) "}));
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(VerboseHeader(Header(21, 22), &accepted),
              With(HEADER_START, {"  Product Type = 15h (21) (Unknown) ", "  Product type   15h (   21) is out of range."}));
    EXPECT_EQ(VerboseHeader(Header(1, 52), &accepted),
              With(HEADER_START, {"  Product Type = 1h (1) (Lexaro) ", "  File Type = 34h (52) (Unknown) ",
                                  "  File type   34h (   52) is out of range."}));
    EXPECT_EQ(accepted, 0);
}

TEST_F(FileHeader, AnEmbeddedHeaderIsReadFromItsBase)
{
    GfxFileBuilder embedded;
    // The offset counts from the header's base: 100 + 30 = 130, four bytes past the 26-byte
    // header. The position, the record end and the read-ahead must all agree on it.
    embedded.header.docOffset = 30;
    Bytes bytes = Concat({Bytes(100, 0x11), embedded.build()});
    OpenGfx gfx(bytes);
    StartDirectRun(gfx, nullptr);
    BYTE product, fileType;
    EXPECT_EQ(ReadFileHeader(100, &product, &fileType), 1);
    EXPECT_EQ(g_gfxPos, 130u);
    EXPECT_EQ(g_gfxRecordEnd, 130u);
    EXPECT_EQ(ReadAheadTell(gfx.doc()), 130u);
}

TEST_F(FileHeader, AFirstRecordPastTheEndIsAcceptedAndHoldsNoRecords)
{
    // 5000 is simply past the file; the other two would turn negative if the offset were handled
    // as signed.
    for (DWORD docOffset : {DWORD{5000}, DWORD{0x80000000}, DWORD{0xFFFFFFFF}}) {
        GfxFileBuilder file;
        file.records.rec(2, RECORD_PEN_SIZE, 0, {1, 2, 3, 4, 5, 6});
        Bytes bytes = file.build();
        // Patches the little-endian first-record offset into the finished bytes. The pen size
        // record is still in the file, so an empty list shows that it was not reached.
        bytes[4] = docOffset & 0xFF;
        bytes[5] = (docOffset >> 8) & 0xFF;
        bytes[6] = (docOffset >> 16) & 0xFF;
        bytes[7] = docOffset >> 24;
        OpenGfx gfx(bytes);
        LineCapture list, corruption;
        EXPECT_TRUE(ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF));
        EXPECT_TRUE(list.lines().empty()) << docOffset;
        EXPECT_TRUE(CheckGraphicsCorruption(gfx.doc(), corruption.handle()));
        EXPECT_TRUE(corruption.lines().empty()) << docOffset;
    }
}
}
