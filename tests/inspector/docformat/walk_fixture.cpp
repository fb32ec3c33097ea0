/*
 * Opens documents from built bytes and runs the walker over them to list codes, show the details
 * of one code, or recount packet references. The open calls all end in OpenBytes, which keeps the
 * document in m_opened and its pointer in m_doc, so one of them has to come before a walk. Each
 * walk catches its lines in a local LineCapture and copies them into a Listing before the capture
 * goes away.
 */
#include "walk_fixture.h"

#include "inspector/docformat/decoder_state.h"
#include "inspector/docformat/document_walker.h"
#include "tests/inspector/fixtures/line_capture.h"

void WalkTest::OpenBytes(const Bytes& file)
{
    // Releases the old document before the new one is built. The assignment alone would have both
    // open for a moment.
    m_opened.reset();
    m_opened = std::make_unique<OpenedDocument>(file);
    m_doc = m_opened->doc;
    ASSERT_NE(m_doc, nullptr);
}

void WalkTest::OpenArea(const Bytes& area)
{
    DocumentBuilder builder;
    builder.withIndex = false;
    builder.documentArea = area;
    OpenBytes(builder.build());
}

void WalkTest::OpenDocument(const DocumentBuilder& builder)
{
    OpenBytes(builder.build());
}

namespace {
Listing Captured(const LineCapture& list, WORD result)
{
    Listing listing;
    listing.lines = list.lines();
    listing.itemData = list.itemData();
    listing.result = result;
    return listing;
}
}

Listing WalkTest::List(DWORD mask1, DWORD mask2)
{
    LineCapture list;
    ListCodes(m_doc, list.handle(), DUMP_FORMATTED, mask1, mask2);
    return Captured(list, 0);
}

Listing WalkTest::Detail(DWORD itemData, DumpMode mode)
{
    LineCapture details;
    g_hDetailList = details.handle();
    WORD result = ShowCodeDetails(m_doc, details.handle(), itemData, mode);
    g_hDetailList = nullptr;
    return Captured(details, result);
}

Listing WalkTest::Recount(std::vector<PacketCount>& tally)
{
    LineCapture corruption;
    ReadIndex(m_doc, nullptr);
    tally.assign(IndexCount(), PacketCount{0, 0});
    PacketCounts counts = {tally.data(), static_cast<WORD>(tally.size())};
    g_hCorruptionList = corruption.handle();
    WORD result = WalkDocumentArea(m_doc, nullptr, 0, DUMP_FORMATTED, FILTER_ALL.mask1, FILTER_ALL.mask2, &counts);
    g_hCorruptionList = nullptr;
    return Captured(corruption, result);
}

Bytes EveryClass()
{
    Bytes references = Function(0xD4, 0x1A, {0x80, 0x02, 0x01, 0x00, 0x02, 0x00, 0x02, 0x00, 0x11, 0x22});
    // Here a is 7: the b word, the deletable 0x55 and the codes 8A 8D 81 00. The 0x42 lies behind
    // that region, just before the trailer.
    Bytes endOfLine = Function(0xD0, 0x0A, {0x00, 0x07, 0x00, 0x01, 0x00, 0x55, 0x8A, 0x8D, 0x81, 0x00, 0x42});
    Bytes tab = Function(0xE0, 0x12, {0x00, 0x00, 0x00});
    // The first literal is split before the c because a hex escape takes in all hex digits that
    // follow it.
    return Area("Ab\x80" "c") + Bytes{0x00, 0x20, 0x81, 0xFF} + Area("\xF0\x41\x42\xF0") +
           Area("\xF1\x00\x01\x00\xF1") + references + Area("hidden") + Area("\xF1\x01\x01\x00\xF1") + endOfLine +
           tab + Area("\xF9\x01\x02\x03\xF9") + Area("\xFE\x01\x02\x03\x04\x05\x06\xFE") + Area("end");
}


Bytes EveryClassDocument()
{
    DocumentBuilder builder;
    builder.addPacket(Packet(0x25));
    builder.addPacket(Packet(0x55));
    builder.documentArea = EveryClass();
    return builder.build();
}
