#pragma once
// Every line a decoder writes goes through one of these sinks.
#include "decoder_types.h"
#include "hex_dump.h"

struct PrintState
{
    HDC pDC;         // printer context; NULL when not printing
    int y;           // top of the next line, device units
    int lineHeight;  // height of "XyYx" in the printer's font
};

extern PrintState g_print;
// The Corruption page's list while a corruption check runs, else NULL.
extern HWND g_hCorruptionList;
// The details list of the Prefix and Codes pages; NULL during the recount.
extern HWND g_hDetailList;
// 0 outside invalid text, 1 inside, -1 on the end marker's own line.
extern SHORT g_invalidTextState;

void EmitLine(HWND list, LPCSTR text);
void AddLineOrFallback(HWND list, LPCSTR text);
void AddLineData(HWND list, LPCSTR text, DWORD itemData);
void AddLineDataOrFallback(HWND list, LPCSTR text, DWORD itemData);
// Inserts the text as the last child of parent (a root item for NULL), image 2.
HTREEITEM AddTreeItem(HWND tree, HTREEITEM parent, LPCSTR text);
void AddCodeLine(HWND list, LPCSTR text, DWORD itemData, BOOL detail, DWORD mask1, DWORD mask2, BYTE code);
