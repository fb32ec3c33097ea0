/*
 * Holds the decoder's shared run state and puts it back to its starting values. The two resets are
 * apart because a detail run first walks silently up to its record, then calls ResetGfxDecoder
 * alone and so keeps the chart type, capsule table and extents that the walk gathered. A new run
 * calls both.
 */
#include "gfx_state.h"

#include "range_checks.h"
#include "read_ahead.h"

#include <cstring>

DocFile* g_pGfxDoc = nullptr;
DWORD g_gfxPos = 0;
DWORD g_gfxRecordEnd = 0;
DWORD g_gfxRecordStart = 0;
HWND g_hGfxList = nullptr;
BOOL g_gfxTerse = FALSE;
BOOL g_gfxVerbose = TRUE;
BOOL g_gfxHidden = FALSE;
BYTE g_gfxHexDumps = 0;
WORD g_treeFlags = 0;
int g_treeDepth = -1;
int g_treeCounts[TREE_MAX_LEVELS] = {};
BOOL g_treeShowCount = FALSE;
DWORD g_pendingAssocCount = 0;
DWORD g_gfxRecordCount = 0;
BYTE g_doublePrecision = 0;
BYTE g_gfxProductType = 0;
BYTE g_gfxFileType = 0;

char g_gfxLine[GFX_LINE_SIZE] = {};
BOOL g_gfxAppend = FALSE;
char g_treeLine[TREE_LINE_SIZE] = {};
char g_gfxIndent[GFX_INDENT_SIZE] = {};
int g_gfxIndentDepth = 0;
int g_gfxNestingDepth = 0;

DWORD g_gfxStopOffset = GFX_NO_STOP;
DWORD g_gfxStopRecord = GFX_NO_STOP;
BOOL g_gfxWalkStopped = FALSE;

BYTE g_chartType = 0;
std::vector<CapsuleItem> g_capsuleTable;
WORD g_capsuleIndex = 0;
BYTE g_styleStream[STYLE_STREAM_SIZE] = {};

void ResetGfxDecoder()
{
    g_pGfxDoc = nullptr;
    g_gfxPos = 0;
    g_gfxRecordEnd = 0;
    g_gfxRecordStart = 0;
    g_hGfxList = nullptr;
    g_gfxTerse = FALSE;
    g_gfxVerbose = TRUE;
    g_gfxHidden = FALSE;
    g_gfxHexDumps = 0;
    g_treeFlags = 0;
    // With no level open, lines get no tree prefix; the first level opened becomes 0.
    g_treeDepth = -1;
    for (int& count : g_treeCounts)
        count = 0;
    g_treeShowCount = FALSE;
    g_pendingAssocCount = 0;
    g_gfxRecordCount = 0;
    g_doublePrecision = 0;
    g_gfxProductType = 0;
    g_gfxFileType = 0;
    // An empty first character is enough, since appending starts at the terminator.
    g_gfxLine[0] = '\0';
    g_gfxAppend = FALSE;
    g_treeLine[0] = '\0';
    g_gfxIndent[0] = '\0';
    g_gfxIndentDepth = 0;
    g_gfxNestingDepth = 0;
    g_gfxStopOffset = GFX_NO_STOP;
    g_gfxStopRecord = GFX_NO_STOP;
    g_gfxWalkStopped = FALSE;
    g_gfxEndOfData = FALSE;
}

void ResetCarriedState()
{
    g_imageExtents = {0, 0, 0, 0};
    g_chartType = 0;
    g_capsuleTable.clear();
    g_capsuleIndex = 0;
    // The whole buffer is cleared, so style ops of an earlier run cannot remain behind shorter new
    // ones.
    std::memset(g_styleStream, 0, sizeof g_styleStream);
}
