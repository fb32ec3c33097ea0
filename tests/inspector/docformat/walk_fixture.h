#pragma once
// Walks over a document written to disk: the document area alone (no index,
// the area at offset 16) or a whole built document.
#include "inspector/docformat/decoder_types.h"
#include "inspector/docformat/packet_counts.h"
#include "tests/inspector/fixtures/area_bytes.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "document_fixture.h"

#include <memory>

#include <string>
#include <vector>

struct Listing
{
    std::vector<std::string> lines;
    std::vector<DWORD> itemData;
    WORD result = 0;
};

// Offset of the document area in a file written by OpenArea.
constexpr DWORD AREA_START = 16;

class WalkTest : public DecoderTest
{
protected:
    void OpenArea(const Bytes& area);
    void OpenDocument(const DocumentBuilder& builder);
    void OpenBytes(const Bytes& file);

    // The Codes list, through the masks.
    Listing List(DWORD mask1 = FILTER_ALL.mask1, DWORD mask2 = FILTER_ALL.mask2);
    // The detail of the code at that item data, with the details list set as the page sets it.
    Listing Detail(DWORD itemData, DumpMode mode = DUMP_FORMATTED);
    // The recount's walk: no list, the Corruption page's list as fallback.
    // Returns what reached the Corruption page; the tally is filled.
    Listing Recount(std::vector<PacketCount>& tally);

    DocFile* m_doc = nullptr;

private:
    std::unique_ptr<OpenedDocument> m_opened;
};

// A document area with every class of code, invalid text, a function with
// prefix references to packets 1 and 2 and an end of line with embedded
// codes; and a document with that area behind an index of two packets.
Bytes EveryClass();
Bytes EveryClassDocument();
