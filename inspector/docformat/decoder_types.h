#pragma once
// Types shared by the two decoders and the inspector's pages.
#include "platform/platform_types.h"

#pragma pack(push, 1)
// The 16 bytes at offset 0 of every file the inspector reads.
struct PrefixHeader
{
    DWORD magic;          // 0xFF "LXC"
    DWORD docOffset;      // document area (graphics: first record); <= 16: no index
    BYTE productType;
    BYTE fileType;
    BYTE majorVersion;
    BYTE minorVersion;
    WORD encryptionKey;
    WORD indexOffset;     // <= 16 means 16
};
#pragma pack(pop)
static_assert(sizeof(PrefixHeader) == 16, "PrefixHeader is read from the file as it stands");

constexpr DWORD PREFIX_MAGIC = 0x43584CFF;
constexpr BYTE APP_LX = 1;
constexpr BYTE FILETYPE_DOCUMENT = 0x0A;
constexpr BYTE FILETYPE_SET = 0x11;
constexpr BYTE FILETYPE_GRAPHICS = 0x16;

// Documents and document sets: the files the document decoder reads.
inline bool IsDocumentType(BYTE fileType)
{
    return fileType == FILETYPE_DOCUMENT || fileType == FILETYPE_SET;
}

// The open file: a plain file or the main stream of a compound file.
// A plain struct: the graphics read-ahead and the compound-file tree use its
// fields directly.
struct DocFile
{
    HANDLE hFile;        // plain file; NULL for a compound file
    IStorage* pRoot;     // compound file: root storage
    IStorage* pObjects;  // compound file: "Brindle_OBJECTS" (or the sole storage)
    IStream* pMain;      // compound file: "Brindle_MAIN" (or the sole stream); marks a compound file
    BYTE* pBuffer;       // graphics read-ahead: 16 KB buffer, NULL when none
    DWORD cbBuffer;      // graphics read-ahead: valid bytes in the buffer
    DWORD bufferStart;   // graphics read-ahead: file offset of the buffer's first byte
    DWORD bufferPos;     // graphics read-ahead: read position inside the buffer
};
#ifdef _WIN32
static_assert(sizeof(DocFile) == 32, "eight 32-bit fields");
#endif

constexpr UINT DOC_READ = 1;

// Item data of a dump-list line.
constexpr DWORD LINE_TARGET_MASK = 0x0FFFFFFF;
constexpr DWORD LINE_LINK = 0x20000000;
constexpr DWORD LINE_ERROR = 0x40000000;
constexpr DWORD LINE_INVALID_TEXT = 0x80000000;

// Which codes (or graphics records) a list shows.
// Codes: mask1 bit n shows group 0xD0+n; mask2 bits 1-4 show 0x01-0x20,
// 0x21-0x7F, 0x80-0xCF and 0xF0-0xFF; bit 31 shows invalid text.
// Graphics records: mask2 bit t-1 shows types 1-0x20, mask1 bit t-0x21 types 0x21-0x3F.
struct FilterMasks
{
    DWORD mask1;
    DWORD mask2;
};
constexpr FilterMasks FILTER_ALL = {0xFFFFFFFF, 0xFFFFFFFF};

enum DumpMode
{
    DUMP_HEX = 263,
    DUMP_FORMATTED = 264,
};

// Page refresh flags.
constexpr int REFRESH_DOCUMENT = 1;
constexpr int REFRESH_HEX = 2;
constexpr int REFRESH_FONT = 4;
constexpr int REFRESH_ALL = -1;
constexpr int REFRESH_PRINT = static_cast<int>(0xF0000000);

// Page indices, shared by the back history and the jumps.
enum PageIndex
{
    PAGE_INFO = 0,
    PAGE_PREFIX = 1,
    PAGE_CODES = 2,
    PAGE_LX = 3,
    PAGE_CORRUPTION = 4,
};
