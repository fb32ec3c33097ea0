// Speed of the document-area walks over a large synthetic document: the
// Codes list (every line into a recorded list) and the corruption recount (no
// list, a tally). Prints MB/s of document area, the bytes each walk read from
// the file (Linux's rchar), which should be the file once, and each walk's
// time as a ratio to a baseline measured in the same run: reading the file
// once, and for the list the bare sink calls of its lines.
//   document_walk_bench [megabytes of document area, default 24]
#include "inspector/docformat/decoder_state.h"
#include "inspector/docformat/document_walker.h"
#include "inspector/docformat/dump_sinks.h"
#include "inspector/seam/doc_file.h"
#include "inspector/seam/host_devices.h"

#include "bench/synthetic_document.h"
#include "tests/support/temp_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace {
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

struct Timing
{
    double seconds;
    size_t lines;
};

// The best of RUNS timings of the walk, and the bytes its last run read.
Timing Time(const char* walk, double megabytes, const std::function<size_t()>& run)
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
    std::printf("%-38s %7.3f s %8.1f MB/s %9zu lines %11llu bytes read\n", walk, best, megabytes / best, lines, read);
    return {best, lines};
}

void PrintRatio(const char* walk, const Timing& timing, const char* baseline, const Timing& base)
{
    std::printf("  %-36s %7.2f x %s\n", walk, timing.seconds / base.seconds, baseline);
}

// The baseline of every walk: the file read once, front to back, in blocks
// of the walker's window.
size_t ReadOnce(const char* path)
{
    static char block[64 * 1024];
    DocFile* doc = OpenDocFile(path, DOC_READ);
    while (DocRead(doc, block, sizeof block) > 0) {
    }
    CloseDocFile(doc);
    return 0;
}
}

int main(int argc, char** argv)
{
    size_t megabytes = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 24;
    ByteWriter area;
    while (area.size() < megabytes * 1024 * 1024)
        AppendRandomCode(area);
    DocumentBuilder builder = SyntheticDocument(area.bytes);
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

    Timing read = Time("baseline: read the file once", areaMegabytes, [&] { return ReadOnce(temp.path().c_str()); });

    HostList codes;
    Timing list = Time("Codes list (ListCodes, every line)", areaMegabytes, [&] {
        codes = HostList();
        ListCodes(doc, AsListHandle(codes), DUMP_HEX, FILTER_ALL.mask1, FILTER_ALL.mask2);
        return codes.lines.size();
    });
    Timing sinks = Time("baseline: the list's bare sink calls", areaMegabytes, [&] {
        HostList copy;
        for (size_t i = 0; i < codes.lines.size(); ++i)
            AddLineData(AsListHandle(copy), codes.lines[i].c_str(), codes.itemData[i]);
        return copy.lines.size();
    });

    ReadIndex(doc, nullptr);
    std::vector<PacketCount> tally(IndexCount(), PacketCount{0, 0});
    Timing recount = Time("recount walk (no list, a tally)", areaMegabytes, [&] {
        HostList corruption;
        PacketCounts counts = {tally.data(), static_cast<WORD>(tally.size())};
        g_hCorruptionList = AsListHandle(corruption);
        WalkDocumentArea(doc, nullptr, 0, DUMP_FORMATTED, FILTER_ALL.mask1, FILTER_ALL.mask2, &counts);
        g_hCorruptionList = nullptr;
        return corruption.lines.size();
    });

    std::printf("ratios:\n");
    PrintRatio("Codes list", list, "its bare sink calls", sinks);
    PrintRatio("Codes list", list, "reading the file once", read);
    PrintRatio("recount walk", recount, "reading the file once", read);

    CloseDocFile(doc);
    FreeIndex();
    return 0;
}
