// The graphics decoder under libFuzzer: each input is opened as the program
// opens a file, with the read-ahead attached for a graphics file; the pages
// are visited in the order the program fills them (Info, Prefix, Codes,
// Corruption); then it is detached and closed.
#include "file_pages.h"
#include "fuzz_input.h"
#include "graphics_pages.h"

#include "inspector/graphics/read_ahead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PrefixHeader header = {};
    DocFile* doc = OpenInput(data, size, &header);
    if (doc == nullptr)
        return 0;
    if (header.fileType == FILETYPE_GRAPHICS) {
        AttachReadAhead(doc);
        VisitInfoPage(doc);
        for (DumpMode mode : MODES)
            VisitPrefixPage(doc, mode);
        VisitGraphicsPages(doc);
        DetachReadAhead(doc);
    }
    CloseInput(doc);
    return 0;
}
