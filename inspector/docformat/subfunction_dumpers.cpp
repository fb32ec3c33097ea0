#include "subfunction_dumpers.h"

#include "dump_cursor.h"
#include "dump_sinks.h"
#include "hex_dump.h"
#include "packet_field_printers.h"
#include "packet_list.h"
#include "subfunction_routines.h"

DumpedFunction g_dumpFunction = {nullptr, 0, 0};

namespace {
constexpr WORD FIRST_GROUP = 0xD0;
constexpr DWORD DATA_START = 5;
constexpr DWORD TAIL_SIZE = 3;
constexpr BYTE HAS_PREFIX_IDS = 0x80;

struct GroupDumpers
{
    const SubfunctionDumper* slots;
    size_t count;
};

template <size_t N>
constexpr GroupDumpers Slots(const SubfunctionDumper (&slots)[N])
{
    return {slots, N};
}

constexpr GroupDumpers NO_DUMPERS = {nullptr, 0};

constexpr SubfunctionDumper D1_DUMPERS[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, DumpWidowOrphan};
constexpr SubfunctionDumper D4_DUMPERS[] = {nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, DumpLinesToDisplay};
constexpr SubfunctionDumper DD_DUMPERS[] = {
    DumpStyleHash, DumpStyleNoDeletable, DumpStyleHash, DumpStyleNoDeletable, DumpStyleHash, DumpStyleNoDeletable,
    DumpStyleHash, DumpStyleNoDeletable, DumpStyleHash, DumpStyleNoDeletable, DumpStyleHash, DumpStyleNoDeletable,
};
constexpr SubfunctionDumper DF_DUMPERS[] = {DumpBoxData, DumpBoxData, DumpBoxData};
constexpr SubfunctionDumper E2_DUMPERS[] = {DumpFormatterFlags, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr,            nullptr, nullptr, nullptr, DumpDelayCodes};

// Groups 0xD0 to 0xE2 in order, each indexed by subfunction; empty slots,
// later subfunctions and later groups take the hex of the whole function.
constexpr GroupDumpers g_subfunctionDumpers[] = {
    NO_DUMPERS,        Slots(D1_DUMPERS), NO_DUMPERS, NO_DUMPERS,        Slots(D4_DUMPERS),
    NO_DUMPERS,        NO_DUMPERS,        NO_DUMPERS, NO_DUMPERS,        NO_DUMPERS,
    NO_DUMPERS,        NO_DUMPERS,        NO_DUMPERS, Slots(DD_DUMPERS), NO_DUMPERS,
    Slots(DF_DUMPERS), NO_DUMPERS,        NO_DUMPERS, Slots(E2_DUMPERS),
};

SubfunctionDumper FindSubfunctionDumper(WORD group, WORD subfunction)
{
    if (group < FIRST_GROUP)
        return nullptr;
    size_t groupIndex = group - FIRST_GROUP;
    if (groupIndex >= sizeof g_subfunctionDumpers / sizeof g_subfunctionDumpers[0])
        return nullptr;
    const GroupDumpers& dumpers = g_subfunctionDumpers[groupIndex];
    return subfunction < dumpers.count ? dumpers.slots[subfunction] : nullptr;
}
}

void DumpDeletableRest()
{
    DWORD tail = g_dumpFunction.size > TAIL_SIZE ? g_dumpFunction.size - TAIL_SIZE : 0;
    if (g_cursor.pos < tail)
        DumpTitledHex("Deletable data.", tail - g_cursor.pos);
}

void DumpFunctionHex()
{
    DumpHexLines(static_cast<WORD>(g_dumpFunction.limit), g_dumpFunction.bytes, g_hDetailList, nullptr, nullptr);
}

void DispatchSubfunction(WORD group, WORD subfunction, const BYTE* function, DWORD available)
{
    DumpCursor header = {0, function, available};
    Skip(header, 2);
    WORD size = ReadU16(header);
    BYTE flags = ReadU8(header);
    DWORD limit = available < size ? available : size;
    g_dumpFunction = {function, size, limit};
    SetCursor(function, DATA_START, limit);

    if (group != FIRST_GROUP && (flags & HAS_PREFIX_IDS) != 0)
        CursorSkip(2u * CursorU8());
    PrintU16("Size of Non-Deleteable Data: 0x%04X");
    EmitLine(g_hDetailList, " ");

    SubfunctionDumper dumper = FindSubfunctionDumper(group, subfunction);
    if (dumper != nullptr)
        dumper();
    else
        DumpFunctionHex();
}
