// The slide-show walker under libFuzzer. The program refuses to open a slide
// show, so the walker is reached only through the graphics entries: every
// input is made a slide show by its header's product and file type, opened
// plainly with the read-ahead attached, and the graphics pages are visited.
#include "fuzz_input.h"
#include "graphics_pages.h"

#include "inspector/graphics/file_header.h"
#include "inspector/graphics/read_ahead.h"
#include "inspector/seam/doc_file.h"

#include <cstddef>
#include <vector>

namespace {
constexpr size_t PRODUCT_TYPE_AT = offsetof(PrefixHeader, productType);
constexpr size_t FILE_TYPE_AT = offsetof(PrefixHeader, fileType);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> input(data, data + size);
    if (input.size() > FILE_TYPE_AT) {
        input[PRODUCT_TYPE_AT] = PRODUCT_SLIDE_SHOW;
        input[FILE_TYPE_AT] = FILETYPE_SLIDE_SHOW;
    }
    DocFile* doc = OpenDocFile(WriteInputFile(input.data(), input.size()).c_str(), DOC_READ);
    if (doc == nullptr)
        return 0;
    AttachReadAhead(doc);
    VisitGraphicsPages(doc);
    DetachReadAhead(doc);
    CloseDocFile(doc);
    return 0;
}
