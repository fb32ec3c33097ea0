#pragma once
// Module state of the document decoder: one document is open and one decode
// runs at a time. Tests reset it between cases.
#include "decoder_types.h"
#include "dump_sinks.h"
#include "packet_index.h"

// The decoder's own copy of the open file's prefix header.
extern PrefixHeader g_header;
extern IndexHeader g_indexHeader;
// Packets 1 to count-1 of the open document (id n is element n-1); NULL when none.
extern PacketEntry* g_index;
// Elements allocated in g_index, and elements the last ReadIndex really read.
extern WORD g_indexCapacity;
extern WORD g_indexEntriesRead;
