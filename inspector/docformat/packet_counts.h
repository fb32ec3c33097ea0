#pragma once
// The corruption recount's tally: references counted per packet id.
#include "decoder_types.h"

struct PacketCount
{
    WORD use;
    WORD hidden;
};

// One element per index entry; element n belongs to packet id n.
struct PacketCounts
{
    PacketCount* counts;
    WORD count;
};

// Adds one use (or one hidden use) of packet id, when the tally has room for it.
inline void CountReference(PacketCounts* tally, unsigned id, bool hidden)
{
    if (tally == nullptr || id == 0 || id >= tally->count)
        return;
    if (hidden)
        ++tally->counts[id].hidden;
    else
        ++tally->counts[id].use;
}
