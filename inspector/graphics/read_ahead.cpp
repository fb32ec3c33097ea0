/*
 * Serves the decoder's bytes from one shared block, so only one file can be attached at a time.
 * The position is bufferStart plus bufferPos; reading past a full block loads the next one, and a
 * seek either moves inside the block or loads it anew.
 */
#include "read_ahead.h"

#include "gfx_state.h"

#include "inspector/seam/doc_file.h"
#include "inspector/seam/output_seam.h"

BYTE g_readAhead[READ_AHEAD_SIZE];
BOOL g_gfxEndOfData = FALSE;

namespace {
// A failed read or seek leaves no valid bytes: stale bytes of another block
// must never be delivered as if they stood at the new position.
void LoadBlock(DocFile* doc)
{
    int got = DocRead(doc, doc->pBuffer, static_cast<int>(READ_AHEAD_SIZE));
    doc->cbBuffer = got > 0 ? static_cast<DWORD>(got) : 0;
}

// DocSeek takes a signed offset: anything from 2 GB up cannot be reached.
bool SeekFile(DocFile* doc, DWORD pos)
{
    return pos <= 0x7FFFFFFFu && DocSeek(doc, static_cast<LONG>(pos), 0) != -1;
}
}

void AttachReadAhead(DocFile* doc)
{
    doc->pBuffer = g_readAhead;
    doc->bufferStart = 0;
    doc->bufferPos = 0;
    doc->cbBuffer = 0;
    if (SeekFile(doc, 0))
        LoadBlock(doc);
}

void DetachReadAhead(DocFile* doc)
{
    // The block has static storage, so there is nothing to free.
    doc->pBuffer = nullptr;
}

DWORD ReadAheadTell(const DocFile* doc)
{
    return doc->bufferStart + doc->bufferPos;
}

int ReadAheadSeek(DocFile* doc, DWORD pos, int origin)
{
    if (origin != 0) {
        SeamBeep();
        return -1;
    }
    // Only bytes already delivered, or the current position, are reached without a file access. A
    // seek further forward reloads, even if the target is in the block.
    if (pos >= doc->bufferStart && pos - doc->bufferStart <= doc->bufferPos) {
        doc->bufferPos = pos - doc->bufferStart;
        g_gfxEndOfData = FALSE;
        return 0;
    }
    doc->bufferStart = pos;
    doc->bufferPos = 0;
    doc->cbBuffer = 0;
    if (!SeekFile(doc, pos)) {
        g_gfxEndOfData = TRUE;
        SeamBeep();
        return -1;
    }
    LoadBlock(doc);
    g_gfxEndOfData = FALSE;
    return 0;
}

int ReadAheadByte(DocFile* doc)
{
    if (doc->bufferPos >= doc->cbBuffer) {
        // A block that is not full was the file's last, so no further read is tried.
        if (doc->cbBuffer != READ_AHEAD_SIZE) {
            g_gfxEndOfData = TRUE;
            return -1;
        }
        // Moving the start by a full block while bufferPos returns to 0 leaves ReadAheadTell
        // unchanged, even if the load then fails.
        doc->bufferStart += READ_AHEAD_SIZE;
        doc->bufferPos = 0;
        doc->cbBuffer = 0;
        if (!SeekFile(doc, doc->bufferStart)) {
            g_gfxEndOfData = TRUE;
            return -1;
        }
        LoadBlock(doc);
        if (doc->cbBuffer == 0) {
            g_gfxEndOfData = TRUE;
            return -1;
        }
    }
    return doc->pBuffer[doc->bufferPos++];
}
