/*
 * Reads the file header in one pass, prints it when verbose and decides whether the records behind
 * it can be decoded. ReadFileHeader checks the magic bytes, reads all fields into a HeaderFields
 * and then passes two gates, product and file type; each gate that is passed lets more of the
 * header be printed. On success the read-ahead, g_gfxPos and both record bounds are set to the
 * first record. On refusal they are not moved there, but the product and file type may already
 * have been handed to the caller.
 */
#include "file_header.h"

#include "field_readers.h"
#include "gfx_lines.h"
#include "range_checks.h"
#include "read_ahead.h"

namespace {
// By product type from 1: product 15 is entry 14, "(Sketchora)".
const char* const PRODUCT_NAMES[] = {
    "(Lexaro)",      "(Product 2)",  "(Product 3)",  "(Product 4)",  "(Product 5)",
    "(Product 6)",   "(Product 7)",  "(Product 8)",  "(Product 9)",  "(Product 10)",
    "(Product 11)",  "(Product 12)", "(Product 13)", "(Product 14)", "(Sketchora)",
    "(Product 16)",  "(Product 17)", "(Product 18)", "(Product 19)", "(Product 20)",
};
constexpr int PRODUCT_COUNT = sizeof PRODUCT_NAMES / sizeof PRODUCT_NAMES[0];

// By file type from 1; nullptr for the numbers that have no name.
const char* const FILE_TYPE_NAMES[] = {
    "(macro)", "(help)", "(keyboard definition)", "(vax keyboard definition)", "(distribution list)",
    nullptr, nullptr, nullptr, nullptr,
    "(LX document)", "(LX dictionary words)", "(LX thesaurus)", "(LX block)", "(LX rectangular block)",
    "(LX column block)", "(LX prs)", "(LX sys)", "(LX prefix information)", "(LX all)", "(LX drs)",
    "(LX lx.fil)", "(LX lxg)", "(LX hyphenation code)", "(LX hyphenation data)", "(LX mrs)", "(LX lxd)",
    "(LX hyphenation lex)", "(LX printer Q codes)", "(LX spllere code moudule |WORD)",
    "(LX equation resorcec)", nullptr, "(LX VAX set)", "(LX spell code module |RULE)",
    "(LX dictionary (rules))", nullptr, "(LX video drivers)", "(LX rhymer word file)",
    "(LX rhyner pronunciation file)", "(LX outside spell module)", "(LX outside spell dictionary)",
    "(LX install options save)", "(LX mouse drivers)", "(LX unix setup)", "(LX LX mac 2.0 document)",
    "(LX LX 4.2 document)", "(LX External Spell Code Modul)", "(LX external spell dictionary)",
    "(LX mac soft graphics)", "(LX character_mapping)", "(LX dialog)", "(LX lxcorp lincense database)",
};
constexpr int FILE_TYPE_COUNT = sizeof FILE_TYPE_NAMES / sizeof FILE_TYPE_NAMES[0];
// Names are found by position, so a lost or added entry would shift all later ones; this stops the
// build when the count changes.
static_assert(FILE_TYPE_COUNT == 51, "file types 1 to 51");

const BYTE MAGIC[] = {0xFF, 'L', 'X', 'C'};

// The fields in file order, without the four magic bytes in front. They are filled one by one, so
// padding in the struct has no effect on the reading.
struct HeaderFields
{
    DWORD docOffset;
    BYTE productType;
    BYTE fileType;
    BYTE majorVersion;
    BYTE minorVersion;
    WORD encryptionKey;
    WORD indexOffset;
    BYTE extensionCount;
    BYTE completeness;
    WORD encryptionBlockOffset;
    DWORD fileSize;
    WORD encryptionVersion;
};

// Stops at the first byte that differs. Empty data is refused as well: the 0xFF read at the end
// matches the first magic byte, but the next 0xFF does not match 'L'.
bool ReadMagic()
{
    for (BYTE expected : MAGIC) {
        if (ReadByte() != expected)
            return false;
    }
    return true;
}

// Product and file type are judged separately; no test ties a file type to its product.
bool ProductAccepted(BYTE product)
{
    return product == APP_LX || product == PRODUCT_SLIDE_SHOW;
}

bool FileTypeAccepted(BYTE fileType)
{
    return fileType == FILETYPE_DOCUMENT || fileType == FILETYPE_SLIDE_SHOW || fileType == FILETYPE_GRAPHICS;
}

// Leaves the indent pushed for the lines that follow; ReadFileHeader pops it, also when the file
// is refused.
void PrintProduct(const HeaderFields& h)
{
    EmitGfxLine("%sLXG File Header: ", g_gfxIndent);
    Indent(INDENT_PUSH);
    // Fixed text, since ReadMagic has already matched these bytes.
    EmitGfxLine("%sLXCOPRP ID = ffh (-1)  LXC ", g_gfxIndent);
    EmitGfxLine("%sStart of Document = %lxh (%lu) ", g_gfxIndent, static_cast<unsigned long>(h.docOffset),
                static_cast<unsigned long>(h.docOffset));
    EmitGfxLine("%sProduct Type = %xh (%u) %s ", g_gfxIndent, h.productType, h.productType, ProductName(h.productType));
    // Wider than what is accepted: product 16 passes this check and is still refused by
    // ProductAccepted.
    CheckRange(h.productType, 1, 20, "Product type");
}

void PrintFileType(const HeaderFields& h)
{
    EmitGfxLine("%sFile Type = %xh (%u) %s ", g_gfxIndent, h.fileType, h.fileType,
                FileTypeName(h.fileType, h.productType));
    CheckRange(h.fileType, 1, 51, "File type");
}

// A note after a value: a line of its own, when the value is 0.
void NoteWhenZero(DWORD value, const char* note)
{
    if (value == 0)
        EmitTreeLine(g_hGfxList, note);
}

void PrintVersionAndExtension(const HeaderFields& h)
{
    EmitGfxLine("%sMajor Version Number = %xh (%u) ", g_gfxIndent, h.majorVersion, h.majorVersion);
    EmitGfxLine("%sMinor Version Number = %xh (%u) ", g_gfxIndent, h.minorVersion, h.minorVersion);
    EmitGfxLine("%sEncryption Key = %xh (%u)", g_gfxIndent, h.encryptionKey, h.encryptionKey);
    NoteWhenZero(h.encryptionKey, " - Not Encrypted");
    EmitTreeLine(g_hGfxList, " ");
    // Only an LX graphics file has its extension fields printed. For a slide show or a document
    // the output ends with the encryption key, though the same bytes have been read.
    if (h.fileType != FILETYPE_GRAPHICS || h.productType != APP_LX)
        return;
    EmitGfxLine("%sPacket Data Offset = %xh (%u)", g_gfxIndent, h.indexOffset, h.indexOffset);
    NoteWhenZero(h.indexOffset, " - No Packets");
    EmitTreeLine(g_hGfxList, " ");
    EmitGfxLine("%s# of Entries in Extension = %xh (%u) ", g_gfxIndent, h.extensionCount, h.extensionCount);
    EmitGfxLine("%sResource Completeness Indicator = %xh (%u) ", g_gfxIndent, h.completeness, h.completeness);
    EmitGfxLine("%sEncryption Block Offset = %xh (%u)", g_gfxIndent, h.encryptionBlockOffset,
                h.encryptionBlockOffset);
    NoteWhenZero(h.encryptionBlockOffset, " - No Encryption Block");
    EmitTreeLine(g_hGfxList, " ");
    EmitGfxLine("%sFile Size = %lxh (%lu)", g_gfxIndent, static_cast<unsigned long>(h.fileSize),
                static_cast<unsigned long>(h.fileSize));
    NoteWhenZero(h.fileSize, " - File Size not Computed");
    EmitTreeLine(g_hGfxList, " ");
    EmitGfxLine("%sEncryption Version = %xh (%u) ", g_gfxIndent, h.encryptionVersion, h.encryptionVersion);
}

// An offset that would wrap past 4 GB lies beyond every file.
DWORD FirstRecordOffset(DWORD base, DWORD docOffset)
{
    // The comparison is made before the addition so that nothing wraps. With base 0x100 the
    // largest docOffset that can be added is 0xFFFFFEFF; 0xFFFFFF00 gives 0xFFFFFFFF.
    return docOffset <= 0xFFFFFFFFu - base ? base + docOffset : 0xFFFFFFFFu;
}
}

const char* ProductName(BYTE productType)
{
    // 0 is tested too, because it would become index -1.
    if (productType < 1 || productType > PRODUCT_COUNT)
        return "(Unknown)";
    return PRODUCT_NAMES[productType - 1];
}

const char* FileTypeName(BYTE fileType, BYTE productType)
{
    // Type 15 has two meanings: a slide show under product 15, and "(LX column block)" from the
    // table under any other product.
    if (fileType == FILETYPE_SLIDE_SHOW && productType == PRODUCT_SLIDE_SHOW)
        return "(VZ Slide Show)";
    if (fileType < 1 || fileType > FILE_TYPE_COUNT || FILE_TYPE_NAMES[fileType - 1] == nullptr)
        return "(Unknown)";
    return FILE_TYPE_NAMES[fileType - 1];
}

WORD ReadFileHeader(DWORD base, BYTE* productType, BYTE* fileType)
{
    // The seek and g_gfxPos have to be set together, since ReadByte only counts g_gfxPos up from
    // where it stands.
    ReadAheadSeek(g_pGfxDoc, base, 0);
    g_gfxPos = base;
    // Returns before anything is printed or stored, so *productType and *fileType keep the
    // caller's values.
    if (!ReadMagic())
        return 0;

    HeaderFields h;
    // These reads must keep their order and widths. They take 22 bytes, 26 with the magic.
    h.docOffset = ReadDword();
    h.productType = ReadByte();
    *productType = h.productType;
    h.fileType = ReadByte();
    *fileType = h.fileType;
    h.majorVersion = ReadByte();
    h.minorVersion = ReadByte();
    h.encryptionKey = ReadWord();
    h.indexOffset = ReadWord();
    h.extensionCount = ReadByte();
    h.completeness = ReadByte();
    h.encryptionBlockOffset = ReadWord();
    h.fileSize = ReadDword();
    h.encryptionVersion = ReadWord();

    if (g_gfxVerbose)
        PrintProduct(h);
    // A refused product has its product lines printed but not its file type; a refused file type
    // is still printed, but not the versions after it.
    bool accepted = ProductAccepted(h.productType);
    if (accepted && g_gfxVerbose)
        PrintFileType(h);
    accepted = accepted && FileTypeAccepted(h.fileType);
    if (accepted && g_gfxVerbose)
        PrintVersionAndExtension(h);
    // Matches the push in PrintProduct, which ran under the same condition.
    if (g_gfxVerbose)
        Indent(INDENT_POP);
    if (!accepted)
        return 0;

    // docOffset counts from base, so an image embedded in a slide show finds its records relative
    // to its own header.
    g_gfxPos = FirstRecordOffset(base, h.docOffset);
    ReadAheadSeek(g_pGfxDoc, g_gfxPos, 0);
    // Start and end are equal here: no record has been opened yet.
    g_gfxRecordEnd = g_gfxPos;
    g_gfxRecordStart = g_gfxPos;
    return 1;
}
