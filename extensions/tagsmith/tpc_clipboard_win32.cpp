#include "extensions/tagsmith/tpc_clipboard.h"

#include "extensions/tagsmith/saved_clipboard.h"
#include "extensions/tagsmith/shared_code.h"
#include "extensions/tagsmith/tpc_boxes.h"
#include "extensions/tagsmith/tpc_fragment.h"
#include "extensions/tagsmith/tpc_tokens.h"

#include <algorithm>
#include <cstring>

namespace {
// What the search looks for: the one character the word processor marks
// third-party codes with.
const WCHAR kSearchMark[] = {0xFC65, 0};
const DWORD kSearchForward = 1;

void EmptyClipboardFor(HWND owner)
{
    if (OpenClipboard(owner)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

HGLOBAL NewFragment(LPCSTR text)
{
    const size_t len = std::min(std::strlen(text), kTpcTextMax);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, TPCClipDataSize(len));
    BYTE* bytes = block ? static_cast<BYTE*>(GlobalLock(block)) : nullptr;
    if (!bytes) {
        if (block)
            GlobalFree(block);
        return nullptr;
    }
    WriteTPCClipData(bytes, text, len);
    GlobalUnlock(block);
    return block;
}
}

HGLOBAL InsertTPC(HWND owner, HWND host, LPCSTR text)
{
    HGLOBAL fragment = NewFragment(text);
    if (!fragment)
        return nullptr;
    if (!OpenClipboard(owner)) {
        GlobalFree(fragment);
        ShowClipboardBusy(owner);
        return nullptr;
    }
    EmptyClipboard();
    bool placed = SetClipboardData(g_clipFormats.KclpCf_lx7doc(), fragment) != nullptr;
    CloseClipboard();
    if (!placed) {
        GlobalFree(fragment);
        return nullptr;
    }
    SendTPCToken(host, kTknTakeFragment);
    return fragment;
}

BOOL ReadTPCFromClipboard(HWND owner, LPSTR text)
{
    if (!OpenClipboard(owner))
        return FALSE;
    BOOL found = FALSE;
    HANDLE data = GetClipboardData(g_clipFormats.KclpCf_lx7doc());
    const BYTE* bytes = data ? static_cast<const BYTE*>(GlobalLock(data)) : nullptr;
    if (bytes) {
        found = FindTPCText(bytes, GlobalSize(data), text);
        GlobalUnlock(data);
    }
    CloseClipboard();
    return found;
}

BOOL FindNextTPC(HWND owner, HWND host, BOOL first, LPSTR text)
{
    text[0] = '\0';
    if (first)
        SendTPCToken(host, kTknSearchFromStart);
    SendTPCToken(host, kTknSearchText, eParmStringWord, reinterpret_cast<PARAMETER>(kSearchMark));
    SendTPCToken(host, kTknSearchSetup);
    // Nothing found: the dialog shows an empty text and starts over.
    if (LOBYTE(SendTPCToken(host, kTknSearchNext, eParmEnumeration, kSearchForward)) != eTknSuccess)
        return FALSE;
    int count = SaveClipboard(owner);
    if (count == -1)
        return FALSE;
    // Only what the application copies may be read as the found code, never
    // a fragment the user had copied before.
    EmptyClipboardFor(owner);
    SendTPCToken(host, kTknCopyFound);
    BOOL read = ReadTPCFromClipboard(owner, text);
    RestoreClipboard(owner, count);
    SendTPCToken(host, kTknSearchDone);
    if (!read)
        ShowCodeUnreadable(owner);
    return TRUE;
}
