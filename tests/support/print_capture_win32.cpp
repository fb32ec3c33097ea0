/*
 * Records the drawing in an enhanced metafile held in memory, then lists its text records through
 * a callback. finish closes the context, so drawing and pageHeight must come before it; afterwards
 * dc returns null.
 */
#include "print_capture.h"

struct PrintCapture::Impl
{
    HDC dc;
};

namespace {
int CALLBACK CollectText(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data)
{
    auto* lines = reinterpret_cast<std::vector<PrintedLine>*>(data);
    if (record->iType == EMR_EXTTEXTOUTW) {
        auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
        // offString counts bytes from the start of the whole record, so it is added to a BYTE
        // pointer before the cast to WCHAR.
        auto* chars = reinterpret_cast<const WCHAR*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
        std::string narrow;
        // Each UTF-16 unit keeps its low byte: 0x0041 becomes 'A'.
        for (DWORD i = 0; i < text->emrtext.nChars; ++i)
            narrow += static_cast<char>(chars[i]);
        lines->push_back({text->emrtext.ptlReference.y, narrow});
    } else if (record->iType == EMR_EXTTEXTOUTA) {
        auto* text = reinterpret_cast<const EMREXTTEXTOUTA*>(record);
        auto* chars = reinterpret_cast<const char*>(record) + text->emrtext.offString;
        lines->push_back({text->emrtext.ptlReference.y, std::string(chars, text->emrtext.nChars)});
    }
    // A nonzero result goes on to the next record; 0 would end the enumeration.
    return 1;
}
}

PrintCapture::PrintCapture() : m_impl(new Impl{CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr)}) {}

PrintCapture::~PrintCapture()
{
    if (m_impl->dc != nullptr)
        DeleteEnhMetaFile(CloseEnhMetaFile(m_impl->dc));
}

HDC PrintCapture::dc() const
{
    return m_impl->dc;
}

int PrintCapture::pageHeight() const
{
    return GetDeviceCaps(m_impl->dc, VERTRES);
}

std::vector<PrintedLine> PrintCapture::finish()
{
    HENHMETAFILE metafile = CloseEnhMetaFile(m_impl->dc);
    // Tells the destructor that the metafile has been closed and deleted already.
    m_impl->dc = nullptr;
    std::vector<PrintedLine> lines;
    EnumEnhMetaFile(nullptr, metafile, CollectText, &lines, nullptr);
    DeleteEnhMetaFile(metafile);
    return lines;
}
