// The document decoder under libFuzzer: each input is opened as the program
// opens a file, every page's entry is driven as a user reaches it (the Info
// header lines, the Prefix page's packets and their details, the Codes list
// and its details, both in the mode the list was made in and in the other,
// a printed detail, the corruption recount and the packets its link lines
// jump to), and the file is closed again, which is all the reset the next
// input gets.
#include "file_pages.h"
#include "fuzz_input.h"

#include "inspector/docformat/corruption_recount.h"
#include "inspector/docformat/document_open.h"
#include "inspector/docformat/document_walker.h"
#include "inspector/docformat/dump_sinks.h"

namespace {
// The LX page's filter as a user might set it: some classes of codes off,
// invalid text hidden.
constexpr FilterMasks SOME_CODES = {0x5555AAAA, 0x2AAA5555};

// The lists of the pages, alive as the program's list boxes are.
HostList g_codes, g_codeDetails, g_summary;

void ShowCode(DocFile* doc, DWORD itemData, DumpMode mode)
{
    g_hDetailList = AsListHandle(EmptiedList(g_codeDetails));
    ShowCodeDetails(doc, g_hDetailList, itemData, mode);
}

void VisitCodesPage(DocFile* doc, DumpMode listMode, FilterMasks masks)
{
    ListCodes(doc, AsListHandle(EmptiedList(g_codes)), listMode, masks.mask1, masks.mask2);
    const std::vector<DWORD> itemData = g_codes.itemData;
    for (size_t line : SampledLines(itemData.size())) {
        ShowCode(doc, itemData[line], listMode);
        ShowCode(doc, itemData[line], OtherMode(listMode));
    }
}

void PrintCodeDetail(DocFile* doc)
{
    if (g_codes.itemData.empty())
        return;
    Print([&] { ShowCode(doc, g_codes.itemData.back(), DUMP_FORMATTED); });
}

// The recount, then a double-click on each of its first link lines: the
// Prefix page selects that packet when its list has the line.
void VisitCorruptionPage(DocFile* doc)
{
    CheckDocumentCorruption(doc, AsListHandle(EmptiedList(g_summary)));
    size_t jumps = 0;
    const std::vector<DWORD> itemData = g_summary.itemData;
    for (DWORD line : itemData) {
        if ((line & LINE_LINK) == 0 || jumps++ == SAMPLED_LINES)
            continue;
        DWORD id = line & LINE_TARGET_MASK;
        if (id < ListedPackets())
            ShowPacket(doc, static_cast<int>(id), DUMP_FORMATTED);
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PrefixHeader header = {};
    DocFile* doc = OpenInput(data, size, &header);
    if (doc == nullptr)
        return 0;
    if (IsDocumentType(header.fileType)) {
        VisitInfoPage(doc);
        for (DumpMode mode : MODES) {
            VisitPrefixPage(doc, mode);
            VisitCodesPage(doc, mode, FILTER_ALL);
        }
        VisitCodesPage(doc, DUMP_FORMATTED, SOME_CODES);
        PrintCodeDetail(doc);
        VisitCorruptionPage(doc);
    }
    CloseInput(doc);
    return 0;
}
