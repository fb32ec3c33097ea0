// Every packet type with a dumper, cut short at every length and with bytes
// flipped one at a time, dumped field by field: no read outside the data, no
// endless loop (the host build runs this under the sanitizers).
#include "inspector/docformat/dump_cursor.h"
#include "inspector/docformat/dump_sinks.h"
#include "inspector/docformat/packet_dumpers.h"
#include "inspector/docformat/packet_index.h"
#include "inspector/docformat/packet_list.h"
#include "inspector/seam/doc_file.h"
#include "packet_dumper_fixtures.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "tests/support/temp_file.h"

#include <filesystem>
#include <fstream>

namespace {
using PacketDumpMutation = DecoderTest;

Bytes EveryDumpedType(unsigned* packetCount)
{
    DocumentBuilder builder;
    for (const DumperSample& sample : DumperSamples())
        builder.addPacket(sample.packet);
    PacketSpec outline;
    outline.type = 0x31;
    outline.data = {1, 2, 3};
    *packetCount = builder.addPacket(outline);
    return builder.build();
}

constexpr size_t INDEX_START = 16;
constexpr size_t ENTRY_SIZE = 14;

uint32_t U32At(const Bytes& bytes, size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// The packet whose index entry or data holds the byte at this offset of the
// intact document; 0 for the prefix header and the index header, which all
// packets depend on.
unsigned PacketAt(const Bytes& document, unsigned packetCount, size_t at)
{
    if (at < INDEX_START + ENTRY_SIZE)
        return 0;
    if (at < INDEX_START + ENTRY_SIZE * (packetCount + 1))
        return static_cast<unsigned>((at - INDEX_START) / ENTRY_SIZE);
    for (unsigned id = 1; id <= packetCount; ++id) {
        size_t entry = INDEX_START + ENTRY_SIZE * id;
        uint32_t size = U32At(document, entry + 6);
        uint32_t offset = U32At(document, entry + 10);
        if (at >= offset && at < offset + size)
            return id;
    }
    return 0;
}

// Adds the details of packets first to last, as the Prefix page shows them
// with the hex box off.
void DumpPackets(DocFile* doc, unsigned first, unsigned last, const LineCapture& details)
{
    g_hDetailList = details.handle();
    for (unsigned id = first; id <= last; ++id)
        ShowPacketDetails(doc, details.handle(), static_cast<int>(id), DUMP_FORMATTED);
    FreeIndex();  // the next count may differ
}

// The document stays open while the test changes its file underneath: every
// dump reads the index and the packet again. The list is read and cleared
// once per kind of damage (clearing a Windows list box is slow).
TEST_F(PacketDumpMutation, TruncationsAndByteFlipsOfEveryDumpedTypeGiveBoundedOutput)
{
    unsigned packetCount = 0;
    const Bytes document = EveryDumpedType(&packetCount);
    TempFile file;
    file.write(document);
    DocFile* doc = OpenDocFile(file.path().c_str(), DOC_READ);
    ASSERT_NE(doc, nullptr);
    LineCapture details;
    DumpPackets(doc, 0, packetCount, details);
    const size_t whole = details.itemData().size();
    ASSERT_GT(whole, 200u) << "the fixture dumps every packet";
    // A packet shows at most its 10000 bytes, and every line but a few per
    // packet stands for at least one of them.
    const size_t perDump = (10000 + 100) * (packetCount + 1);

    // A flipped byte can only change its own packet, unless it lies in a header.
    details.clear();
    {
        std::fstream writer(file.path(), std::ios::binary | std::ios::in | std::ios::out);
        auto put = [&writer](size_t at, BYTE value) {
            writer.seekp(static_cast<std::streamoff>(at));
            writer.put(static_cast<char>(value));
            writer.flush();
        };
        for (size_t at = INDEX_START; at < document.size(); ++at) {
            unsigned id = PacketAt(document, packetCount, at);
            put(at, document[at] ^ 0xFF);
            DumpPackets(doc, id, id == 0 ? packetCount : id, details);
            put(at, document[at]);
        }
    }
    EXPECT_LT(details.itemData().size(), perDump * document.size());

    // A cut changes its own packet and empties every later one, as a cut at
    // a packet's first byte empties that one.
    details.clear();
    for (size_t cut = document.size(); cut-- > 0;) {
        std::filesystem::resize_file(file.path(), cut);
        unsigned id = PacketAt(document, packetCount, cut);
        DumpPackets(doc, id, id == 0 ? packetCount : id, details);
    }
    EXPECT_LT(details.itemData().size(), whole * document.size()) << "no cut shows more than the whole";
    CloseDocFile(doc);
}

// A damaged type byte hands a packet to another type's dumper.
TEST_F(PacketDumpMutation, EveryDumperOverEveryOtherTypesBytes)
{
    const std::vector<DumperSample> samples = DumperSamples();
    LineCapture details;
    g_hDetailList = details.handle();
    for (const DumperSample& dumped : samples) {
        PacketDumper dumper = FindPacketDumper(dumped.packet.type);
        for (const DumperSample& sample : samples) {
            Bytes data = sample.packet.data;
            for (BYTE flags : {BYTE(0), PKT_HAS_CHILD}) {
                SetCursor(data.data(), 0, static_cast<DWORD>(data.size()));
                if (flags & PKT_HAS_CHILD)
                    CursorSkip(2u * CursorU16());
                dumper(PacketEntry{flags, dumped.packet.type, 1, 0, static_cast<DWORD>(data.size()), 0}, 1);
                EXPECT_LE(g_cursor.pos, data.size()) << dumped.name << " over " << sample.name;
            }
        }
    }
}
}
