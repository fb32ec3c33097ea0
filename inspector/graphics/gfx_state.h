#pragma once
// Run state of the graphics decoder, shared by the readers, the record loop
// and the record handlers. One decode runs at a time; every entry starts it
// afresh with ResetGfxDecoder.
#include "inspector/docformat/decoder_types.h"

#include <vector>

constexpr size_t GFX_LINE_SIZE = 448;
constexpr size_t GFX_INDENT_SIZE = 80;
constexpr size_t TREE_LINE_SIZE = 256;
constexpr int TREE_MAX_LEVELS = 64;
// Nested record streams (images inside images) deeper than this are shown as data.
constexpr int GFX_NESTING_LIMIT = 16;
constexpr DWORD GFX_NO_STOP = 0xFFFFFFFF;

constexpr WORD TREE_LINES = 0x0001;
constexpr WORD TREE_FLAT = 0x2000;
constexpr WORD TREE_COUNT_PENDING = 0x8000;

extern DocFile* g_pGfxDoc;
// File offset of the next byte.
extern DWORD g_gfxPos;
// End of the current record once its length is read; before that the
// previous record's end.
extern DWORD g_gfxRecordEnd;
// Offset of the current record's class byte: the item data of list lines,
// so that every line of a record selects that record.
extern DWORD g_gfxRecordStart;
extern HWND g_hGfxList;
extern BOOL g_gfxTerse;
extern BOOL g_gfxVerbose;
extern BOOL g_gfxHidden;
extern BYTE g_gfxHexDumps;
extern WORD g_treeFlags;
extern int g_treeDepth;
extern int g_treeCounts[TREE_MAX_LEVELS];
extern BOOL g_treeShowCount;
extern DWORD g_pendingAssocCount;
// Records begun in this run, nested ones included.
extern DWORD g_gfxRecordCount;
extern BYTE g_doublePrecision;
extern BYTE g_gfxProductType;
extern BYTE g_gfxFileType;

extern char g_gfxLine[GFX_LINE_SIZE];
extern BOOL g_gfxAppend;
extern char g_treeLine[TREE_LINE_SIZE];
// Spaces only; shows at most 39 levels while g_gfxIndentDepth counts them all.
extern char g_gfxIndent[GFX_INDENT_SIZE];
extern int g_gfxIndentDepth;
// Nested record streams open around the current record.
extern int g_gfxNestingDepth;

// A silent walk ends at the first record that starts at or beyond
// g_gfxStopOffset, or at record number g_gfxStopRecord (zero-based).
extern DWORD g_gfxStopOffset;
extern DWORD g_gfxStopRecord;
extern BOOL g_gfxWalkStopped;

void ResetGfxDecoder();

// Record handlers' state that carries from record to record within a run:
// ResetGfxDecoder leaves it alone, as it does g_imageExtents. Each entry
// clears it with ResetCarriedState and rebuilds it from the records it walks;
// a detail run takes it from its silent walk up to the record.
constexpr size_t STYLE_STREAM_SIZE = 5000;

// One embedded object as an Object Capsule record describes it.
struct CapsuleItem
{
    BYTE format;
    BYTE spare;
    BYTE flags;
    BYTE bitsPerPixel;
    WORD horizontalResolution;
    WORD verticalResolution;
};

// Of the last Chart record: 0 data, 1 text, 2 organizational chart.
extern BYTE g_chartType;
// Of the last Object Capsule record; g_capsuleIndex is the item the next
// Object Image record takes.
extern std::vector<CapsuleItem> g_capsuleTable;
extern WORD g_capsuleIndex;
// The style ops of the Chart Style record being decoded.
extern BYTE g_styleStream[STYLE_STREAM_SIZE];

void ResetCarriedState();
