#include "document_open.h"

#include "decoder_state.h"
#include "packet_list.h"
#include "../seam/doc_file.h"
#include "../seam/output_seam.h"

#include <cstdio>
#include <cstring>

PrefixHeader g_header;

namespace {
// The first refusal that applies, or NULL for an accepted header.
LPCSTR RefusalOf(const PrefixHeader& header)
{
    if (header.magic != PREFIX_MAGIC)
        return "NOT a LX Document, LXG OR Set file";
    if (header.productType != APP_LX || (!IsDocumentType(header.fileType) && header.fileType != FILETYPE_GRAPHICS))
        return "NOT a LX Document, LXG, OR Set file";
    if (header.majorVersion == 0)
        return "Not a LX6.0 or LX7.0 type document";
    if (header.encryptionKey != 0)
        return "Document is encrypted";
    return nullptr;
}
}

DocFile* OpenDocument(LPCSTR path, PrefixHeader* header)
{
    DocFile* doc = OpenDocFile(path, DOC_READ);
    if (doc == nullptr) {
        SeamErrorBox("File open failed.");
        return nullptr;
    }

    // A file too short for a header is refused: the tests below must not run
    // on what the caller's copy held before.
    PrefixHeader read;
    LPCSTR refusal = "NOT a LX Document, LXG OR Set file";
    if (DocRead(doc, &read, sizeof read) == static_cast<int>(sizeof read)) {
        *header = read;
        g_header = read;
        refusal = RefusalOf(g_header);
    }
    if (refusal != nullptr) {
        SeamErrorBox(refusal);
        CloseDocument(doc);
        return nullptr;
    }
    return doc;
}

int CloseDocument(DocFile* doc)
{
    FreeIndex();
    return CloseDocFile(doc);
}

WORD ListHeaderFields(DocFile* doc, HWND list)
{
    char line[80];
    auto emit = [&](const char* format, unsigned value) {
        std::snprintf(line, sizeof line, format, value);
        EmitLine(list, line);
    };
    emit("Offset to document area = 0x%X", g_header.docOffset);
    emit("Product type   = 0x%X", g_header.productType);
    emit("File Type      = 0x%X", g_header.fileType);
    emit("Major Version  = 0x%X", g_header.majorVersion);
    emit("Minor Version  = 0x%X", g_header.minorVersion);
    emit("Encryption key = 0x%X", g_header.encryptionKey);
    if (g_header.indexOffset <= 16)
        EmitLine(list, "Index offset = 0x10 bytes");
    else
        emit("Index offset = 0x%X bytes", g_header.indexOffset);

    if (!IsCompoundDoc(doc))
        return 0;
    return DumpPacketList(doc, list, -2, FALSE, DUMP_FORMATTED);
}
