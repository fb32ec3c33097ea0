/*
 * Carries an input from bytes to an open document and back, and supplies the print target and line
 * samples used in between. OpenInput and CloseInput each collect the host's boxes, so none carry
 * over.
 */
#include "fuzz_input.h"

#include "inspector/docformat/document_open.h"
#include "inspector/docformat/dump_sinks.h"
#include "tests/support/temp_file.h"

const std::string& WriteInputFile(const uint8_t* data, size_t size)
{
    static const TempFile file(".fuzz");
    file.write(std::vector<unsigned char>(data, data + size));
    return file.path();
}

DocFile* OpenInput(const uint8_t* data, size_t size, PrefixHeader* header)
{
    DocFile* doc = OpenDocument(WriteInputFile(data, size).c_str(), header);
    TakeHostBoxes();
    return doc;
}

void CloseInput(DocFile* doc)
{
    CloseDocument(doc);
    TakeHostBoxes();
}

void Print(const std::function<void()>& detail)
{
    HostPrinter printer;
    g_print = {AsPrinterHandle(printer), 16, 16};
    detail();
    // Cleared before printer goes out of scope, so g_print keeps no dangling handle.
    g_print.pDC = nullptr;
}

std::vector<size_t> SampledLines(size_t count)
{
    std::vector<size_t> lines;
    if (count == 0)
        return lines;
    size_t wanted = count < SAMPLED_LINES ? count : SAMPLED_LINES;
    // For 10 lines this picks 0, 1, 2, 3, 5, 6, 7 and 9. A single line is handled apart to avoid
    // dividing by zero.
    for (size_t i = 0; i < wanted; ++i)
        lines.push_back(wanted == 1 ? 0 : i * (count - 1) / (wanted - 1));
    return lines;
}

HostList& EmptiedList(HostList& list)
{
    list.lines.clear();
    list.itemData.clear();
    return list;
}
