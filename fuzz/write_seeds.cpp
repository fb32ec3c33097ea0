// Writes the fuzz targets' seed corpora from readable code: the example
// files, the fixtures the tests build and the benchmarks' generators.
//   write_seeds <folder>   writes <folder>/document, /graphics and /slide_show
#include "bench/synthetic_document.h"
#include "bench/synthetic_graphics.h"
#include "examples/example_document.h"
#include "examples/example_graphics.h"
#include "inspector/graphics/record_codes.h"
#include "tests/inspector/docformat/every_code_document.h"
#include "tests/inspector/docformat/packet_dumper_fixtures.h"
#include "tests/inspector/docformat/walk_fixture.h"
#include "tests/inspector/fixtures/area_bytes.h"
#include "tests/inspector/graphics/record_runs.h"
#include "tests/inspector/graphics/record_samples.h"
#include "tests/inspector/graphics/slide_show_files.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;
using namespace record_runs;

// Above the document walker's 64 KB read window, so that codes straddle it.
constexpr size_t LARGE_AREA_BYTES = 70 * 1024;
// Small enough that the fuzzer's mutations reach every record type.
constexpr size_t SMALL_AREA_BYTES = 2 * 1024;
constexpr size_t GRAPHICS_BYTES = 6 * 1024;

bool g_failed = false;

void Write(const fs::path& folder, const std::string& name, const Bytes& bytes)
{
    std::string file = name;
    for (char& c : file) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    std::ofstream out(folder / file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "write_seeds: cannot write %s\n", (folder / file).string().c_str());
        g_failed = true;
    }
}

Bytes SyntheticArea(size_t bytes)
{
    ByteWriter area;
    while (area.size() < bytes)
        AppendRandomCode(area);
    return area.bytes;
}

void WriteDocuments(const fs::path& folder)
{
    Write(folder, "example", ExampleDocument());
    Write(folder, "every_class", EveryClassDocument());
    Write(folder, "every_code", EveryCodeDocument());
    // Each code on its own as well: the target shows only a sample of a
    // long list's details.
    for (const AreaPiece& piece : EveryCodePieces())
        Write(folder, "code " + piece.name, DocumentWithArea(piece.bytes));
    Write(folder, "synthetic_small", SyntheticDocument(SyntheticArea(SMALL_AREA_BYTES)).build());
    Write(folder, "synthetic_large", SyntheticDocument(SyntheticArea(LARGE_AREA_BYTES)).build());
    DocumentBuilder set = SyntheticDocument(SyntheticArea(SMALL_AREA_BYTES));
    set.header = StandardHeader(FILETYPE_SET);
    Write(folder, "set_file", set.build());
    // Each packet dumper's sample, referred to from the area as a document does.
    for (const DumperSample& sample : DumperSamples()) {
        DocumentBuilder builder;
        builder.addPacket(sample.packet);
        builder.documentArea = Area("See ") + ReferringFunction({1}) + Area("end");
        Write(folder, "packet " + sample.name, builder.build());
    }
}

// A capsule of one format-2 item, and the image that holds its nested stream.
Bytes NestedImageFile()
{
    GfxRecordStream inner;
    inner.rec(BUTTON, RECORD_START, 0, StartBody(0, IN_VIEW))
        .rec(BUTTON, RECORD_POLYLINE, 0, Concat({Words({0}), Words({1, 5, 6})}))
        .rec(BUTTON, RECORD_END, 0, {});
    GfxFileBuilder file = FileAfterStart(0, IN_VIEW);
    const Bytes capsule = ByteWriter().u16(0).u16(10).u16(20).u16(110).u16(70).u16(1).u8(2).u8(0).u8(0x80).u8(8)
                              .u16(300).u16(300).bytes;
    file.records.rec(BUTTON, RECORD_OBJECT_CAPSULE, 0, capsule)
        .rec(BUTTON, RECORD_OBJECT_IMAGE, 0, Concat({Words({0}), inner.bytes()}))
        .rec(BUTTON, RECORD_END, 0, {});
    return file.build();
}

// A graphics file with packets: the index right after the file header,
// one packet of every type with a dumper, then the records.
Bytes GraphicsWithPackets()
{
    DocumentBuilder builder;
    builder.header = StandardHeader(FILETYPE_GRAPHICS);
    builder.header.indexOffset = GFX_HEADER_SIZE;
    for (const DumperSample& sample : DumperSamples())
        builder.addPacket(sample.packet);
    builder.documentArea = EveryImageColourTextRecord().records.bytes();
    return builder.build();
}

void WriteGraphics(const fs::path& folder)
{
    size_t records = 0;
    Write(folder, "example", ExampleGraphics());
    Write(folder, "synthetic", SyntheticGraphics(GRAPHICS_BYTES, &records));
    Write(folder, "nested_image", NestedImageFile());
    Write(folder, "every_image_colour_text_record", EveryImageColourTextRecord().build());
    Write(folder, "every_shape_pen_object_record", EveryShapePenObjectRecord());
    GfxFileBuilder text = FileAfterStart(0, IN_VIEW);
    text.records.rec(BUTTON, RECORD_TEXT_DATA, 0, EveryTextCode()).rec(BUTTON, RECORD_END, 0, {});
    Write(folder, "every_text_code", text.build());
    Write(folder, "packets", GraphicsWithPackets());
    GfxFileBuilder wide = FileAfterStart(1, {0, 0, 0x00640000, 0x00640000});
    wide.records.rec(BUTTON, RECORD_HORIZONTAL_LINE, 0, ByteWriter().u32(0x58000).u32(0x10000).u32(0x20000).bytes)
        .rec(BUTTON, RECORD_END, 0, {});
    Write(folder, "double_precision", wide.build());
}

void WriteSlideShows(const fs::path& folder)
{
    using namespace slide_show_files;
    Write(folder, "empty_sections", SlideShowFile({}));

    GfxFileBuilder image;
    image.records.rec(BUTTON, RECORD_PEN_SIZE, 0, {3, 0, 4, 0}).rec(BUTTON, RECORD_END, 0, {});
    SectionSpec lxg;
    lxg.subSectionSize = 1;
    lxg.entries = {{{0x11}, {}}, {{0x22}, image.build()}};
    SectionSpec master;
    master.names = Text("MASTER");
    master.entries = {{{}, Words({3, 9})}};
    SectionSpec outline;
    outline.beforeEntries = Words({1, 2, 3});
    Write(folder, "sections", SlideShowFile({{LXG, lxg}, {MASTER, master}, {OUTLINE, outline}}));

    // Images that hold every record type the decoders know.
    SectionSpec images;
    images.subSectionSize = 1;
    images.entries = {{{0x31}, EveryImageColourTextRecord().build()}, {{0x32}, EveryShapePenObjectRecord()}};
    Write(folder, "every_record_images", SlideShowFile({{LXG, images}}));
}
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_seeds <folder>\n");
        return 2;
    }
    const fs::path root = argv[1];
    const struct
    {
        const char* name;
        void (*write)(const fs::path&);
    } corpora[] = {{"document", WriteDocuments}, {"graphics", WriteGraphics}, {"slide_show", WriteSlideShows}};
    for (const auto& corpus : corpora) {
        fs::create_directories(root / corpus.name);
        corpus.write(root / corpus.name);
    }
    return g_failed ? 1 : 0;
}
