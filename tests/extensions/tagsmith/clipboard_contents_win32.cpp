#include "tests/extensions/tagsmith/clipboard_contents.h"

#include <cstring>

namespace {
std::vector<BYTE> MemoryBytes(HANDLE data)
{
    std::vector<BYTE> bytes;
    const BYTE* locked = data ? static_cast<const BYTE*>(GlobalLock(data)) : nullptr;
    if (locked) {
        bytes.assign(locked, locked + GlobalSize(data));
        GlobalUnlock(data);
    }
    return bytes;
}

std::vector<BYTE> BitmapBytes(HBITMAP bitmap)
{
    BITMAP info = {};
    if (!GetObjectA(bitmap, sizeof info, &info))
        return {};
    std::vector<BYTE> bytes(size_t(info.bmWidthBytes) * info.bmHeight + 8);
    std::memcpy(bytes.data(), &info.bmWidth, 4);
    std::memcpy(bytes.data() + 4, &info.bmHeight, 4);
    GetBitmapBits(bitmap, info.bmWidthBytes * info.bmHeight, bytes.data() + 8);
    return bytes;
}

std::vector<BYTE> EnhMetaFileBytes(HENHMETAFILE metafile)
{
    std::vector<BYTE> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, static_cast<UINT>(bytes.size()), bytes.data());
    return bytes;
}

// Mapping mode and extents, then the metafile's records.
std::vector<BYTE> MetaFilePictBytes(HANDLE data)
{
    const auto* picture = static_cast<const METAFILEPICT*>(GlobalLock(data));
    if (!picture)
        return {};
    std::vector<BYTE> bytes(12 + GetMetaFileBitsEx(picture->hMF, 0, nullptr));
    std::memcpy(bytes.data(), &picture->mm, 4);
    std::memcpy(bytes.data() + 4, &picture->xExt, 4);
    std::memcpy(bytes.data() + 8, &picture->yExt, 4);
    GetMetaFileBitsEx(picture->hMF, static_cast<UINT>(bytes.size() - 12), bytes.data() + 12);
    GlobalUnlock(data);
    return bytes;
}

std::vector<BYTE> PaletteBytes(HPALETTE palette)
{
    std::vector<BYTE> bytes(GetPaletteEntries(palette, 0, 0, nullptr) * sizeof(PALETTEENTRY));
    GetPaletteEntries(palette, 0, static_cast<UINT>(bytes.size() / sizeof(PALETTEENTRY)),
                      reinterpret_cast<PALETTEENTRY*>(bytes.data()));
    return bytes;
}

std::vector<BYTE> BytesOf(UINT format, HANDLE data)
{
    switch (format) {
    case CF_BITMAP:
    case CF_DSPBITMAP:
        return BitmapBytes(static_cast<HBITMAP>(data));
    case CF_ENHMETAFILE:
    case CF_DSPENHMETAFILE:
        return EnhMetaFileBytes(static_cast<HENHMETAFILE>(data));
    case CF_METAFILEPICT:
    case CF_DSPMETAFILEPICT:
        return MetaFilePictBytes(data);
    case CF_PALETTE:
        return PaletteBytes(static_cast<HPALETTE>(data));
    case CF_OWNERDISPLAY:
        return {};
    }
    return MemoryBytes(data);
}
}

void PrintTo(const ClipFormat& format, std::ostream* out)
{
    char name[80] = "";
    if (!GetClipboardFormatNameA(format.format, name, sizeof name))
        std::snprintf(name, sizeof name, "standard %u", format.format);
    *out << "{" << name << ", " << format.bytes.size() << " bytes}";
}

ClipboardContents ReadClipboard()
{
    ClipboardContents contents;
    if (!OpenClipboard(nullptr))
        return contents;
    for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format))
        contents.push_back({format, BytesOf(format, GetClipboardData(format))});
    CloseClipboard();
    return contents;
}

void WriteClipboard(HWND owner, const ClipboardContents& contents)
{
    if (!OpenClipboard(owner))
        return;
    EmptyClipboard();
    for (const ClipFormat& format : contents) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, format.bytes.size());
        std::memcpy(GlobalLock(block), format.bytes.data(), format.bytes.size());
        GlobalUnlock(block);
        SetClipboardData(format.format, block);
    }
    CloseClipboard();
}

std::vector<BYTE> ClipboardBytes(UINT format)
{
    std::vector<BYTE> bytes;
    if (OpenClipboard(nullptr)) {
        bytes = MemoryBytes(GetClipboardData(format));
        CloseClipboard();
    }
    return bytes;
}

std::vector<BYTE> TextBytes(const std::string& text)
{
    return std::vector<BYTE>(text.c_str(), text.c_str() + text.size() + 1);
}

UINT TestFormat(int number)
{
    return RegisterClipboardFormatA(("tagsmith test format " + std::to_string(number)).c_str());
}
