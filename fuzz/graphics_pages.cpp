#include "graphics_pages.h"

#include "fuzz_input.h"

#include "inspector/docformat/dump_sinks.h"
#include "inspector/graphics/graphics_decoder.h"

#include <set>

namespace {
// The LX page's record filter: both words filter (a flat list), or one does.
constexpr FilterMasks SOME_RECORDS = {0x5555AAAA, 0x2AAA5555};
constexpr FilterMasks SOME_OF_THE_FIRST_WORD = {0x0F0F0F0F, 0xFFFFFFFF};

HostList g_records, g_recordDetails, g_summary;

void ShowRecord(DocFile* doc, DWORD itemData, DumpMode mode)
{
    g_hDetailList = AsListHandle(EmptiedList(g_recordDetails));
    ShowRecordDetails(doc, g_hDetailList, itemData, mode);
}

void ListAndShow(DocFile* doc, FilterMasks masks)
{
    ListRecords(doc, AsListHandle(EmptiedList(g_records)), DUMP_FORMATTED, masks.mask1, masks.mask2);
    const std::vector<DWORD> itemData = g_records.itemData;
    for (size_t line : SampledLines(itemData.size())) {
        ShowRecord(doc, itemData[line], DUMP_FORMATTED);
        ShowRecord(doc, itemData[line], DUMP_HEX);
    }
}

void PrintRecordDetail(DocFile* doc)
{
    if (g_records.itemData.empty())
        return;
    Print([&] { ShowRecord(doc, g_records.itemData.back(), DUMP_FORMATTED); });
}

// The jump of an error line: the unfiltered list, the record the check
// numbered so, and the line of that record selected, which shows its details.
void JumpToErrorRecords(DocFile* doc)
{
    std::set<DWORD> records;
    for (DWORD line : g_summary.itemData) {
        if ((line & LINE_ERROR) != 0 && records.size() < SAMPLED_LINES)
            records.insert(line & LINE_TARGET_MASK);
    }
    if (records.empty())
        return;
    ListRecords(doc, AsListHandle(EmptiedList(g_records)), DUMP_FORMATTED, FILTER_ALL.mask1, FILTER_ALL.mask2);
    for (DWORD record : records) {
        DWORD offset = FindGraphicsRecordOffset(doc, record);
        if (offset != GFX_NO_RECORD)
            ShowRecord(doc, offset, DUMP_FORMATTED);
    }
}
}

void VisitGraphicsPages(DocFile* doc)
{
    ListAndShow(doc, SOME_RECORDS);
    ListAndShow(doc, SOME_OF_THE_FIRST_WORD);
    ListAndShow(doc, FILTER_ALL);
    PrintRecordDetail(doc);
    CheckGraphicsCorruption(doc, AsListHandle(EmptiedList(g_summary)));
    JumpToErrorRecords(doc);
}
