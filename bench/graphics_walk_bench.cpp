// Speed of the graphics decoder's walks over a large file of mixed records,
// and how fast damaged files end. Prints records per second, the bytes each
// walk read from the file (Linux's rchar), which should be one file, and each
// walk's time as a ratio to baselines measured in the same run: reading the
// file once, the bare sink calls of the list's lines, and for the silent
// walks the list walk.
#include "inspector/docformat/dump_sinks.h"
#include "inspector/graphics/graphics_decoder.h"
#include "inspector/graphics/number_printers.h"
#include "inspector/graphics/read_ahead.h"
#include "inspector/graphics/record_codes.h"
#include "inspector/graphics/record_framing.h"
#include "inspector/graphics/record_handlers.h"
#include "inspector/graphics/record_loop.h"
#include "inspector/graphics/record_types.h"
#include "inspector/seam/doc_file.h"
#include "inspector/seam/host_devices.h"

#include "bench/synthetic_graphics.h"
#include "tests/inspector/fixtures/graphics_builder.h"
#include "tests/support/temp_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {
// A lower bound: the generator stops adding records once it has passed this size, so the built
// file comes out slightly larger.
constexpr size_t LARGE_FILE_BYTES = 10 * 1024 * 1024;

// Reads the process-wide counter, so a caller takes the difference of two calls. That difference
// includes the small read of the /proc entry itself. Where the entry cannot be opened the loop
// ends at once and the result is 0.
unsigned long long BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    unsigned long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:")
            return value;
    }
    return 0;
}

// The two fields can come from different runs: seconds is the fastest run's, bytesRead the last
// one's.
struct Timing
{
    double seconds;
    unsigned long long bytesRead;
};

// The best of three runs, and the bytes the last one read.
Timing Measure(const std::function<void()>& run)
{
    // The start value is larger than any real run, so the first run replaces it.
    Timing best = {1e9, 0};
    for (int i = 0; i < 3; ++i) {
        unsigned long long before = BytesReadSoFar();
        auto start = std::chrono::steady_clock::now();
        run();
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // The clock has already stopped here, so reading the counter costs the measured walk
        // nothing.
        best = {std::min(best.seconds, elapsed.count()), BytesReadSoFar() - before};
    }
    return best;
}

// Keeps a byte image on disk and open with read-ahead attached, for as long as a benchmark case
// lasts. The destructor undoes the constructor in reverse: read-ahead is detached while doc is
// still open, and doc is closed before the file member is destroyed.
struct OpenFile
{
    explicit OpenFile(const Bytes& bytes)
    {
        file.write(bytes);
        doc = OpenDocFile(file.path().c_str(), DOC_READ);
        AttachReadAhead(doc);
    }
    ~OpenFile()
    {
        DetachReadAhead(doc);
        CloseDocFile(doc);
    }
    TempFile file{".lxg"};
    DocFile* doc;
};

void HoldsNestedRecords()
{
    PrintRecordTitle("Nested");
    ReadRecordLength(ANY_RECORD_LENGTH);
    DumpNestedRecords();
}

// The baseline of every walk: the file read once, front to back, in blocks
// of the read-ahead's size.
void ReadOnce(const char* path)
{
    // Static, so that the block does not take up stack space.
    static char block[READ_AHEAD_SIZE];
    DocFile* doc = OpenDocFile(path, DOC_READ);
    while (DocRead(doc, block, sizeof block) > 0) {
    }
    CloseDocFile(doc);
}

void PrintRatio(const char* walk, const Timing& timing, const char* baseline, const Timing& base)
{
    std::printf("  %-16s %7.2f x %s\n", walk, timing.seconds / base.seconds, baseline);
}

// The order of the measurements matters. The list walk fills list, and the sink baseline then
// replays those same lines, so it has to run second. Each list walk starts from an empty list;
// otherwise three runs would leave three copies and the baseline would do triple work.
void BenchLargeFile()
{
    size_t records = 0;
    Bytes bytes = SyntheticGraphics(LARGE_FILE_BYTES, &records);
    OpenFile open(bytes);
    std::printf("large file: %zu bytes, %zu records\n", bytes.size(), records);

    HostList list, corruption;
    Timing read = Measure([&] { ReadOnce(open.file.path().c_str()); });
    Timing listing = Measure([&] {
        list = HostList();
        ListRecords(open.doc, AsListHandle(list), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF);
    });
    Timing sinks = Measure([&] {
        HostList copy;
        for (size_t i = 0; i < list.lines.size(); ++i)
            AddLineData(AsListHandle(copy), list.lines[i].c_str(), list.itemData[i]);
    });
    Timing walking = Measure([&] {
        corruption = HostList();
        CheckGraphicsCorruption(open.doc, AsListHandle(corruption));
    });
    // records counts Start and End, so it is at least 2 and the subtraction cannot wrap. Counted
    // from 0, records - 1 is the End record, which makes the search cross the whole file.
    Timing finding = Measure([&] { FindGraphicsRecordOffset(open.doc, static_cast<DWORD>(records - 1)); });
    std::printf("  %-16s %8.3f s  read %.2f x the file\n", "baseline: read", read.seconds,
                static_cast<double>(read.bytesRead) / static_cast<double>(bytes.size()));
    std::printf("  %-16s %8.3f s  (%zu lines)\n", "baseline: sinks", sinks.seconds, list.lines.size());
    // One table serves both the speed lines and the ratio loop, so a walk added here appears in
    // both.
    const struct
    {
        const char* name;
        Timing timing;
    } walks[] = {{"list walk", listing}, {"corruption walk", walking}, {"record search", finding}};
    for (const auto& walk : walks) {
        std::printf("  %-16s %8.3f s  %8.0f records/s  read %.2f x the file\n", walk.name, walk.timing.seconds,
                    static_cast<double>(records) / walk.timing.seconds,
                    static_cast<double>(walk.timing.bytesRead) / static_cast<double>(bytes.size()));
    }
    std::printf("ratios:\n");
    PrintRatio("list walk", listing, "its bare sink calls", sinks);
    for (const auto& walk : walks)
        PrintRatio(walk.name, walk.timing, "reading the file once", read);
    PrintRatio("corruption walk", walking, "the list walk", listing);
    PrintRatio("record search", finding, "the list walk", listing);
    // back() on an empty vector is undefined, hence the test for a list without lines.
    unsigned long lastListed = list.itemData.empty() ? 0 : static_cast<unsigned long>(list.itemData.back());
    std::printf("  (%zu list lines, the last of the record at %lu of %zu bytes; %zu corruption lines)\n",
                list.lines.size(), lastListed, bytes.size(), corruption.lines.size());
}

// Builds from the inside out: each pass makes the whole stream so far the body of one new image
// record. Depth 2 gives an image holding an image holding the 0x2B record; depth 0 leaves that
// record alone.
Bytes DeepImages(int depth)
{
    GfxRecordStream inner;
    inner.rec(2, 0x2B, 0, {1, 0, 2, 0});
    for (int level = 0; level < depth; ++level)
        inner = GfxRecordStream().rec(2, RECORD_OBJECT_IMAGE, 0, inner.bytes());
    GfxFileBuilder file;
    file.records = inner;
    return file.build();
}

// Lets a case describe just its records; the builder supplies the rest of the file.
Bytes WithRecords(const std::function<void(GfxRecordStream&)>& add)
{
    GfxFileBuilder file;
    add(file.records);
    return file.build();
}

// The handler table is global, so the image entry is saved, replaced for these cases and put back
// at the end. An early return added in between would leave the replacement in place for later
// walks.
void BenchBadInput()
{
    RecordHandler objectImage = g_recordHandlers[RECORD_OBJECT_IMAGE];
    g_recordHandlers[RECORD_OBJECT_IMAGE] = HoldsNestedRecords;

    // The body really has 100 bytes; storedLength is what the record claims instead.
    GfxRecordSpec liar;
    liar.type = 0x07;
    liar.body = Bytes(100, 7);
    liar.storedLength = 0x7FFFFFFF;
    // The same record with a smaller lie: 5000 bytes claimed over a body of 100, still more than
    // the file holds.
    GfxRecordSpec pastTheEnd = liar;
    pastTheEnd.storedLength = 5000;
    Bytes farDocument = WithRecords([](GfxRecordStream& r) { r.rec(2, 0x2B, 0, {1, 0, 2, 0}); });
    // Patched after build(), since the builder would otherwise write a consistent header.
    farDocument[7] = 0x7F;

    const struct
    {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"length 0x7FFFFFFF", WithRecords([&](GfxRecordStream& r) { r.add(liar); })},
        {"length past the end", WithRecords([&](GfxRecordStream& r) { r.add(pastTheEnd); })},
        {"images nested 1000 deep", DeepImages(1000)},
        {"integer cut by the end", WithRecords([](GfxRecordStream& r) { r.raw({2, 0x2B, 0xFF, 0x01}); })},
        {"first record past the end", farDocument},
    };
    std::printf("damaged files (list walk + corruption walk):\n");
    // Every case gets its own file and both lists are emptied in each run, so the printed line
    // counts belong to one run of one case.
    for (const auto& c : cases) {
        OpenFile open(c.bytes);
        HostList list, corruption;
        Timing timing = Measure([&] {
            list = HostList();
            corruption = HostList();
            ListRecords(open.doc, AsListHandle(list), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF);
            CheckGraphicsCorruption(open.doc, AsListHandle(corruption));
        });
        std::printf("  %-28s %8.3f ms  %zu list lines, %zu corruption lines\n", c.name, timing.seconds * 1000,
                    list.lines.size(), corruption.lines.size());
    }
    g_recordHandlers[RECORD_OBJECT_IMAGE] = objectImage;
}
}

int main()
{
    BenchLargeFile();
    BenchBadInput();
    return 0;
}
