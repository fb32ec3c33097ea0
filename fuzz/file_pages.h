#pragma once
// The pages the program fills for every open file, documents and graphics
// files alike: the Info page's header lines and the Prefix page's packets
// with their details. Shared by the document and graphics targets.
#include "inspector/docformat/decoder_types.h"

#include <cstddef>

void VisitInfoPage(DocFile* doc);
// The packet list made in listMode, and the details of a sample of its lines
// in that mode and then in the other one, as the Hex box redraws the
// selected packet's details without listing the packets again.
void VisitPrefixPage(DocFile* doc, DumpMode listMode);

// The lines of the packet list the last visit made.
size_t ListedPackets();
// A packet's line selected: its details in that mode.
void ShowPacket(DocFile* doc, int id, DumpMode mode);
