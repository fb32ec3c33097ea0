#include "compound_bases.h"

#include "examples/example_document.h"
#include "examples/example_graphics.h"
#include "tests/inspector/docformat/every_code_document.h"
#include "tests/inspector/docformat/packet_dumper_fixtures.h"
#include "tests/inspector/graphics/record_samples.h"
#include "tests/inspector/fixtures/area_bytes.h"
#include "tests/inspector/fixtures/compound_builder.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_file.h"

#include <gtest/gtest.h>

namespace {
Bytes ReadBack(const TempFile& file)
{
    std::string text = ReadWholeFile(file.path());
    return Bytes(text.begin(), text.end());
}

Bytes Stored(const std::vector<CompoundElement>& root)
{
    TempFile file;
    EXPECT_TRUE(WriteCompoundFile(file.path(), root)) << file.path();
    return ReadBack(file);
}

// Every packet with a dumper, and an area long enough that the main stream
// leaves the small streams' sectors for the file's own.
Bytes LargeDocument()
{
    DocumentBuilder builder;
    for (const DumperSample& sample : DumperSamples())
        builder.addPacket(sample.packet);
    Bytes area;
    while (area.size() < 6000)
        area = area + ReferringFunction({1, 2, 3}) + Area("Some text between the functions.");
    builder.documentArea = area;
    return builder.build();
}

// Storages three deep under the objects storage, each with a stream.
std::vector<CompoundElement> NestedLayout(const Bytes& document)
{
    CompoundElement inner{L"Inner", true, {}, {{L"Deepest", false, Bytes(700, 0x44), {}}}};
    CompoundElement middle{L"Middle", true, {}, {inner, {L"Picture", false, Bytes(40, 0x33), {}}}};
    CompoundElement objects{L"Brindle_OBJECTS", true, {}, {middle, {L"Object1", false, Bytes{1, 2, 3, 4}, {}}}};
    return {objects, {L"\x05SummaryInformation", false, Bytes(48, 0x05), {}}, {L"Brindle_MAIN", false, document, {}}};
}
}

std::vector<BaseFile> CompoundBaseFiles()
{
    TempFile example;
    EXPECT_TRUE(WriteExampleDocument(example.path()));
    return {
        {"the example document", ReadBack(example)},
        {"every code", Stored(StandardCompoundLayout(EveryCodeDocument()))},
        {"every packet, a large stream", Stored(StandardCompoundLayout(LargeDocument()))},
        {"the example graphics", Stored(StandardCompoundLayout(ExampleGraphics()))},
        {"every image, colour and text record", Stored(StandardCompoundLayout(EveryImageColourTextRecord().build()))},
        {"other names",
         Stored({{L"Pictures", true, {}, {{L"Inner", false, Bytes{9}, {}}}},
                 {L"\x05SummaryInformation", false, Bytes{1, 2}, {}},
                 {L"Body", false, EveryCodeDocument(), {}}})},
        {"nested storages", Stored(NestedLayout(ExampleDocument()))},
    };
}
