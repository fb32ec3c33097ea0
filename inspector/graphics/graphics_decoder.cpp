#include "graphics_decoder.h"

#include "file_header.h"
#include "gfx_state.h"
#include "record_loop.h"
#include "slide_show.h"

#include "inspector/docformat/dump_sinks.h"

namespace {
// Reset, then the header check with the run's settings; false when the file
// cannot be walked.
bool StartRun(DocFile* doc, BOOL terse, BOOL verbose)
{
    // Handlers' state comes from the records this run walks, never from what
    // an earlier run or an earlier click left.
    ResetGfxDecoder();
    ResetCarriedState();
    if (doc == nullptr || doc->pBuffer == nullptr)
        return false;
    g_pGfxDoc = doc;
    g_gfxTerse = terse;
    g_gfxVerbose = verbose;
    return ReadFileHeader(0, &g_gfxProductType, &g_gfxFileType) != 0;
}

bool IsSlideShow()
{
    return g_gfxProductType == PRODUCT_SLIDE_SHOW && g_gfxFileType == FILETYPE_SLIDE_SHOW;
}

void RunRecords(DWORD mask1, DWORD mask2, BOOL single, DumpMode mode)
{
    if (IsSlideShow())
        DumpSlideShow(mask1, mask2, single, mode);
    else
        DumpRecords(mask1, mask2, single, mode);
}

// Every record up to a stop, writing nothing.
void WalkSilently()
{
    g_hGfxList = nullptr;
    g_gfxTerse = TRUE;
    g_gfxVerbose = FALSE;
    g_gfxHexDumps = 0;
    g_treeFlags = 0;
    RunRecords(FILTER_ALL.mask1, FILTER_ALL.mask2, FALSE, DUMP_FORMATTED);
}

// The corruption check's walk, up to a record number: verbose, because
// several handlers read more of a record then than in a terse run, and on a
// damaged file that moves the records that follow. The check's record
// numbers are found again only by walking the same way.
bool RunCheckWalk(DocFile* doc, DWORD stopRecord)
{
    if (!StartRun(doc, FALSE, TRUE))
        return false;
    g_gfxStopRecord = stopRecord;
    g_treeFlags = TREE_LINES;
    g_hGfxList = nullptr;
    RunRecords(FILTER_ALL.mask1, FILTER_ALL.mask2, FALSE, DUMP_FORMATTED);
    return true;
}

// The state a detail run starts from after its silent walk: the precision the
// walk found stays.
void ResetAfterWalk()
{
    BYTE precision = g_doublePrecision;
    DocFile* doc = g_pGfxDoc;
    BYTE product = g_gfxProductType;
    BYTE fileType = g_gfxFileType;
    ResetGfxDecoder();
    g_pGfxDoc = doc;
    g_doublePrecision = precision;
    g_gfxProductType = product;
    g_gfxFileType = fileType;
}
}

BOOL ListRecords(DocFile* doc, HWND list, DumpMode, DWORD mask1, DWORD mask2)
{
    if (!StartRun(doc, TRUE, FALSE))
        return FALSE;
    g_treeFlags = TREE_LINES;
    if (mask1 != FILTER_ALL.mask1 && mask2 != FILTER_ALL.mask2)
        g_treeFlags |= TREE_FLAT;
    g_hGfxList = list;
    RunRecords(mask1, mask2, FALSE, DUMP_FORMATTED);
    return TRUE;
}

BOOL ShowRecordDetails(DocFile* doc, HWND list, DWORD itemData, DumpMode mode)
{
    if (!StartRun(doc, TRUE, FALSE))
        return FALSE;
    DWORD target = itemData & LINE_TARGET_MASK;
    if (mode != DUMP_HEX && !IsSlideShow()) {
        g_gfxStopOffset = target;
        WalkSilently();
        ResetAfterWalk();
    }
    ReadAheadSeek(doc, target, 0);
    g_gfxPos = target;
    g_gfxRecordEnd = target;
    g_gfxRecordStart = target;
    g_hGfxList = list;
    g_gfxVerbose = TRUE;
    g_gfxTerse = FALSE;
    g_gfxHexDumps = 1;
    RunRecords(FILTER_ALL.mask1, FILTER_ALL.mask2, TRUE, mode);
    return TRUE;
}

BOOL CheckGraphicsCorruption(DocFile* doc, HWND list)
{
    g_hCorruptionList = list;
    bool accepted = RunCheckWalk(doc, GFX_NO_STOP);
    g_hCorruptionList = nullptr;
    return accepted ? TRUE : FALSE;
}

DWORD FindGraphicsRecordOffset(DocFile* doc, DWORD recordNumber)
{
    if (!RunCheckWalk(doc, recordNumber))
        return GFX_NO_RECORD;
    return g_gfxWalkStopped ? g_gfxRecordStart : GFX_NO_RECORD;
}
