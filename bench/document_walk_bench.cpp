// Speed of the document-area walks over a large synthetic document: the
// Codes list (every line into a recorded list) and the corruption recount (no
// list, a tally). Prints MB/s of document area and the bytes each walk read
// from the file (Linux's rchar), which should be the file once.
//   document_walk_bench [megabytes of document area, default 24]
#include "inspector/docformat/decoder_state.h"
#include "inspector/docformat/doc_file.h"
#include "inspector/docformat/document_walker.h"
#include "inspector/seam/host_devices.h"

#include "tests/support/doc_builder.h"
#include "tests/support/temp_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace {
constexpr unsigned PACKETS = 40;
constexpr int RUNS = 3;

unsigned long long BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    unsigned long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

unsigned g_seed = 12345;
unsigned Random(unsigned below)
{
    g_seed = g_seed * 1103515245u + 12345u;
    return (g_seed >> 8) % below;
}

void Function(ByteWriter& area, BYTE group, BYTE subfunction, const Bytes& fields)
{
    unsigned size = 4 + static_cast<unsigned>(fields.size()) + 3;
    area.u8(group).u8(subfunction).u16(size).raw(fields).u16(size).u8(group);
}

// Words between spaces, soft line ends, font changes that refer to packets,
// other character functions, hard returns with table data, fixed-length
// codes, and now and then a word of invalid text.
Bytes SyntheticArea(size_t wanted)
{
    ByteWriter area;
    while (area.size() < wanted) {
        unsigned roll = Random(100);
        if (roll < 70) {
            for (unsigned letters = 2 + Random(9); letters > 0; --letters)
                area.u8('a' + Random(26));
            area.u8(0x20);
        } else if (roll < 80) {
            area.u8(0xCF);
        } else if (roll < 88) {
            BYTE id = static_cast<BYTE>(1 + Random(PACKETS));
            Function(area, 0xD4, 0x1A, {0x80, 0x01, id, 0x00, 0x04, 0x00, 1, 2, 3, 4});
        } else if (roll < 93) {
            Function(area, 0xD4, static_cast<BYTE>(Random(0x47)), {0x00, 0x02, 0x00, 0x10, 0x00, 0x00, 0x00});
        } else if (roll < 96) {
            Function(area, 0xD0, 0x04, {0x00, 0x07, 0x00, 0x01, 0x00, 0x55, 0x80, 1, 2, 3, 4, 0x8D});
        } else if (roll < 98) {
            area.raw({0xF2, 0x01, 0xF2});
        } else {
            area.raw({0xF1, 0x00, 0x07, 0x00, 0xF1}).text("gone ").raw({0xF1, 0x01, 0x07, 0x00, 0xF1});
        }
    }
    return area.bytes;
}

// The best of RUNS timings of the walk, and the bytes its last run read.
void Time(const char* walk, double megabytes, const std::function<size_t()>& run)
{
    double best = 1e9;
    size_t lines = 0;
    unsigned long long read = 0;
    for (int i = 0; i < RUNS; ++i) {
        unsigned long long readBefore = BytesReadSoFar();
        auto start = std::chrono::steady_clock::now();
        lines = run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        read = BytesReadSoFar() - readBefore;
    }
    std::printf("%-36s %7.3f s %8.1f MB/s %9zu lines %11llu bytes read\n", walk, best, megabytes / best, lines, read);
}
}

int main(int argc, char** argv)
{
    size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 24;
    DocumentBuilder builder;
    for (unsigned id = 1; id <= PACKETS; ++id) {
        PacketSpec packet;
        packet.type = 0x25;
        builder.addPacket(packet);
    }
    builder.documentArea = SyntheticArea(megabytes * 1024 * 1024);
    Bytes file = builder.build();
    TempFile temp;
    temp.write(file);
    DocFile* doc = OpenDocFile(temp.path().c_str(), DOC_READ);
    if (doc == nullptr) {
        std::fprintf(stderr, "cannot open %s\n", temp.path().c_str());
        return 1;
    }
    double areaMegabytes = static_cast<double>(builder.documentArea.size()) / (1024.0 * 1024.0);
    std::printf("document area %.1f MB, file %zu bytes\n", areaMegabytes, file.size());

    Time("Codes list (ListCodes, every line)", areaMegabytes, [&] {
        HostList list;
        ListCodes(doc, AsListHandle(list), DUMP_HEX, FILTER_ALL.mask1, FILTER_ALL.mask2);
        return list.lines.size();
    });

    ReadIndex(doc, nullptr);
    std::vector<PacketCount> tally(IndexCount(), PacketCount{0, 0});
    Time("recount walk (no list, a tally)", areaMegabytes, [&] {
        HostList corruption;
        PacketCounts counts = {tally.data(), static_cast<WORD>(tally.size())};
        g_hCorruptionList = AsListHandle(corruption);
        WalkDocumentArea(doc, nullptr, 0, DUMP_FORMATTED, FILTER_ALL.mask1, FILTER_ALL.mask2, &counts);
        g_hCorruptionList = nullptr;
        return corruption.lines.size();
    });

    CloseDocFile(doc);
    FreeIndex();
    return 0;
}
