#include "extensions/tagsmith/saved_clipboard.h"

#include "extensions/tagsmith/tpc_boxes.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
enum class CopyKind
{
    Skip,
    Bytes,
    Bitmap,
    EnhMetaFile,
    MetaFilePict,
    Palette,
};

struct SavedFormat
{
    HANDLE copy;
    UINT format;
};

std::vector<SavedFormat> g_saved;

const UINT kFirstRegisteredFormat = 0xC000;

CopyKind KindOf(UINT format)
{
    switch (format) {
    case CF_BITMAP:
    case CF_DSPBITMAP:
        return CopyKind::Bitmap;
    case CF_ENHMETAFILE:
    case CF_DSPENHMETAFILE:
        return CopyKind::EnhMetaFile;
    case CF_METAFILEPICT:
    case CF_DSPMETAFILEPICT:
        return CopyKind::MetaFilePict;
    case CF_PALETTE:
        return CopyKind::Palette;
    case CF_OWNERDISPLAY:
        return CopyKind::Skip;
    }
    if (format < CF_PRIVATEFIRST || format >= kFirstRegisteredFormat)
        return CopyKind::Bytes;
    return CopyKind::Skip;
}

HANDLE CopyBytes(HANDLE data)
{
    SIZE_T size = GlobalSize(data);
    const void* source = size ? GlobalLock(data) : nullptr;
    if (!source)
        return nullptr;
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    void* target = copy ? GlobalLock(copy) : nullptr;
    if (target) {
        std::memcpy(target, source, size);
        GlobalUnlock(copy);
    } else if (copy) {
        GlobalFree(copy);
        copy = nullptr;
    }
    GlobalUnlock(data);
    return copy;
}

// The picture's block holds a metafile handle of its own, which dies with
// the original: the copy gets a copy of the metafile.
HANDLE CopyMetaFilePict(HANDLE data)
{
    const auto* source = static_cast<const METAFILEPICT*>(GlobalLock(data));
    if (!source)
        return nullptr;
    METAFILEPICT picture = *source;
    GlobalUnlock(data);
    picture.hMF = CopyMetaFileA(picture.hMF, nullptr);
    HGLOBAL copy = picture.hMF ? GlobalAlloc(GMEM_MOVEABLE, sizeof picture) : nullptr;
    auto* target = copy ? static_cast<METAFILEPICT*>(GlobalLock(copy)) : nullptr;
    if (!target) {
        if (copy)
            GlobalFree(copy);
        if (picture.hMF)
            DeleteMetaFile(picture.hMF);
        return nullptr;
    }
    *target = picture;
    GlobalUnlock(copy);
    return copy;
}

HANDLE CopyPalette(HANDLE data)
{
    auto palette = static_cast<HPALETTE>(data);
    UINT count = GetPaletteEntries(palette, 0, 0, nullptr);
    if (!count)
        return nullptr;
    std::vector<BYTE> bytes(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(bytes.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(count);
    GetPaletteEntries(palette, 0, count, logical->palPalEntry);
    return CreatePalette(logical);
}

void ReleaseMetaFilePict(HANDLE copy)
{
    if (const auto* picture = static_cast<const METAFILEPICT*>(GlobalLock(copy))) {
        DeleteMetaFile(picture->hMF);
        GlobalUnlock(copy);
    }
    GlobalFree(copy);
}

HANDLE CopyData(UINT format, HANDLE data)
{
    switch (KindOf(format)) {
    case CopyKind::Bytes:
        return CopyBytes(data);
    case CopyKind::Bitmap:
        return CopyImage(data, IMAGE_BITMAP, 0, 0, 0);
    case CopyKind::EnhMetaFile:
        return CopyEnhMetaFile(static_cast<HENHMETAFILE>(data), nullptr);
    case CopyKind::MetaFilePict:
        return CopyMetaFilePict(data);
    case CopyKind::Palette:
        return CopyPalette(data);
    case CopyKind::Skip:
        break;
    }
    return nullptr;
}

void ReleaseCopy(const SavedFormat& saved)
{
    switch (KindOf(saved.format)) {
    case CopyKind::Bytes:
        GlobalFree(saved.copy);
        break;
    case CopyKind::Bitmap:
    case CopyKind::Palette:
        DeleteObject(saved.copy);
        break;
    case CopyKind::MetaFilePict:
        ReleaseMetaFilePict(saved.copy);
        break;
    case CopyKind::EnhMetaFile:
        DeleteEnhMetaFile(static_cast<HENHMETAFILE>(saved.copy));
        break;
    case CopyKind::Skip:
        break;
    }
}

void ReleaseSaved()
{
    for (const SavedFormat& saved : g_saved)
        ReleaseCopy(saved);
    g_saved.clear();
}
}

int SaveClipboard(HWND owner)
{
    ReleaseSaved();
    if (!OpenClipboard(owner)) {
        ShowClipboardBusy(owner);
        return -1;
    }
    for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) {
        if (KindOf(format) == CopyKind::Skip)
            continue;
        HANDLE data = GetClipboardData(format);
        HANDLE copy = data ? CopyData(format, data) : nullptr;
        if (copy) {
            g_saved.push_back({copy, format});
        } else if (!AskContinueWithoutFormat()) {
            CloseClipboard();
            ReleaseSaved();
            return -1;
        }
    }
    CloseClipboard();
    return static_cast<int>(g_saved.size());
}

void RestoreClipboard(HWND owner, int count)
{
    size_t restored = count > 0 ? std::min<size_t>(count, g_saved.size()) : 0;
    if (!OpenClipboard(owner)) {
        ShowClipboardNotRestored(owner);
        ReleaseSaved();
        return;
    }
    EmptyClipboard();
    for (size_t i = 0; i < restored; ++i)
        if (!SetClipboardData(g_saved[i].format, g_saved[i].copy))
            ReleaseCopy(g_saved[i]);
    CloseClipboard();
    g_saved.erase(g_saved.begin(), g_saved.begin() + restored);
    ReleaseSaved();
}
