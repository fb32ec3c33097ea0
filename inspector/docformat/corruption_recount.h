#pragma once
// The Corruption page's check of a document: every packet reference recounted
// and compared with the counts the index stores, and the prefix area's layout.
#include "decoder_types.h"
#include "packet_counts.h"

void CheckDocumentCorruption(DocFile* doc, HWND list);
// The compare lines and the verdict.
void ComparePacketCounts(HWND list, const PacketCounts& tally);
