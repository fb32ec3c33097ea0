// The word processor's side of third-party codes: it takes a document
// fragment from the clipboard into the document, and puts the code it found
// on the clipboard, both in the shared code's document format.
#include "suite/exthost/extension_host.h"

#include <cstring>

namespace {
std::vector<BYTE> ReadClipboardData(UINT format)
{
    std::vector<BYTE> bytes;
    HANDLE data = GetClipboardData(format);
    if (!data)
        return bytes;
    const BYTE* locked = static_cast<const BYTE*>(GlobalLock(data));
    if (locked) {
        bytes.assign(locked, locked + GlobalSize(data));
        GlobalUnlock(data);
    }
    return bytes;
}

void PutClipboardData(UINT format, const std::vector<BYTE>& bytes)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes.size());
    if (!block)
        return;
    void* locked = GlobalLock(block);
    if (locked) {
        std::memcpy(locked, bytes.data(), bytes.size());
        GlobalUnlock(block);
    }
    EmptyClipboard();
    if (!SetClipboardData(format, block))
        GlobalFree(block);
}
}

std::vector<BYTE> ExtensionHost::TakeDocumentFragment()
{
    std::vector<BYTE> bytes;
    UINT format = m_documentFormat ? m_documentFormat() : 0;
    if (format && OpenClipboard(m_window)) {
        bytes = ReadClipboardData(format);
        CloseClipboard();
    }
    return bytes;
}

void ExtensionHost::PutDocumentFragment(const std::vector<BYTE>& fragment)
{
    UINT format = m_documentFormat ? m_documentFormat() : 0;
    if (format && OpenClipboard(m_window)) {
        PutClipboardData(format, fragment);
        CloseClipboard();
    }
}

void ExtensionHost::RunClipboardSide(const TokenReply& reply)
{
    if (reply.takeClipboardFragment)
        m_takenFragments.push_back(TakeDocumentFragment());
    if (reply.putClipboardFragment)
        PutDocumentFragment(*reply.putClipboardFragment);
}
