// Native only (sanitizers): hostile and damaged files of shapes, pens,
// bitmaps, embedded objects, chart styles and slide shows. Every run must
// finish with bounded output and list offsets that never go back.
#include "damaged_copies.h"
#include "record_runs.h"
#include "record_samples.h"

#include "inspector/graphics/file_header.h"

#include <algorithm>
#include <random>

namespace {
using namespace record_runs;
using RecordsMutationSweep = GfxTest;

// Builds from the inside out: each pass wraps the stream so far as the content of a new image, so
// depth 3 gives three images around one Pen Size and depth 0 just the Pen Size.
Bytes NestedImages(int depth)
{
    GfxRecordStream inner;
    inner.rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 0, 2, 0});
    for (int level = 0; level < depth; ++level)
        inner = CapsuledImage(2, inner.bytes());
    GfxFileBuilder file;
    file.records = inner;
    return file.build();
}

// Needs a size of at least 3, because the first three bytes are overwritten whatever the fill is.
Bytes StyleStream(size_t size, BYTE fill)
{
    Bytes stream(size, fill);
    stream[0] = 0;
    stream[1] = 1;
    stream[2] = 0;
    return stream;
}

struct SlideShowEntry
{
    // Stored directly in front of the data. The size in the directory covers both parts, and the
    // length here need not agree with the sub-section size the section declares.
    Bytes subSection;
    Bytes data;
};

// A slide show whose LXG section holds the given entries; the other
// sections are empty.
Bytes SlideShowFile(SHORT subSectionSize, const std::vector<SlideShowEntry>& lxgEntries, SHORT declared = -1)
{
    ByteWriter body;
    body.u16(12).u16(8);
    for (uint32_t i = 0; i < 12; ++i)
        body.u32(i).u32(i);
    body.fill(5 + 5 + 58 + 58 + 15, 0x20);
    // An empty section still has its three words: sub-section size 0, count 0, and 8 for the size
    // of a directory entry, which is the two 32-bit values written below for the LXG section.
    for (int section = 1; section <= 10; ++section)
        body.u16(0).u16(0).u16(8);
    // A negative argument means the real number of entries. Any other value is stored as it is, so
    // a test can promise entries that the file does not hold.
    SHORT count = declared >= 0 ? declared : static_cast<SHORT>(lxgEntries.size());
    body.u16(static_cast<uint16_t>(subSectionSize)).u16(static_cast<uint16_t>(count)).u16(8);
    // Positions count from the first entry's bytes, and each follows the one before: an entry of 2
    // + 3 bytes at position 0 puts the next at 5. The bodies must therefore be written in
    // directory order.
    uint32_t position = 0;
    for (const SlideShowEntry& entry : lxgEntries) {
        uint32_t size = static_cast<uint32_t>(entry.subSection.size() + entry.data.size());
        body.u32(position).u32(size);
        position += size;
    }
    for (const SlideShowEntry& entry : lxgEntries)
        body.raw(entry.subSection).raw(entry.data);
    GfxFileBuilder file;
    file.header.productType = PRODUCT_SLIDE_SHOW;
    file.header.fileType = FILETYPE_SLIDE_SHOW;
    file.records.raw(body.bytes);
    return file.build();
}

Bytes EmbeddedImage(uint32_t docOffset)
{
    GfxFileBuilder image;
    image.records.rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 0, 2, 0}).rec(BUTTON, RECORD_END, 0, {});
    Bytes bytes = image.build();
    // The offset is patched into bytes 4 to 7, low byte first, after the file is built. Set in the
    // builder's header it would move the records along with it, and then it would point at them
    // again.
    for (int i = 0; i < 4; ++i)
        bytes[4 + i] = static_cast<unsigned char>(docOffset >> (8 * i));
    return bytes;
}

// Grows with the file so that output out of proportion to the input fails; a copy of 100 bytes may
// give up to 4200 lines. The constant part leaves room for very short copies.
size_t LineBound(const Bytes& bytes)
{
    return 200 + 40 * bytes.size();
}

// The results of the entries are not checked, since a damaged header may be refused; the list is
// then empty and no details are run. A failed ASSERT leaves this function only, and the caller
// goes on with its next copy.
void RunEveryEntry(const Bytes& bytes)
{
    OpenGfx gfx(bytes);
    ASSERT_NE(gfx.doc(), nullptr);
    LineCapture list, details, corruption;
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, FILTER_ALL.mask1, FILTER_ALL.mask2);
    ItemData offsets = list.itemData();
    // Equal neighbours pass, so several lines may share an offset; only a step back fails.
    ASSERT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
    ASSERT_LT(offsets.size(), LineBound(bytes));
    CheckGraphicsCorruption(gfx.doc(), corruption.handle());
    ASSERT_LT(corruption.lines().size(), LineBound(bytes));
    // Every fifth line is enough here and keeps the sweep's time down. Clearing after each run
    // stops the captured details from piling up.
    for (size_t i = 0; i < offsets.size(); i += 5) {
        ShowRecordDetails(gfx.doc(), details.handle(), offsets[i], DUMP_FORMATTED);
        details.clear();
    }
}

// The number of lines of a whole walk, whatever the header reads as.
size_t WalkSlideShow(const Bytes& bytes, BOOL verbose)
{
    return WalkSlideShowRun(bytes, FALSE, verbose).lines.size();
}

TEST_F(RecordsMutationSweep, ImagesNestedBeyondTheLimitAreShownAsData)
{
    for (int depth : {GFX_NESTING_LIMIT, GFX_NESTING_LIMIT + 1, 200}) {
        Bytes bytes = NestedImages(depth);
        Lines walk = CorruptionRun(bytes);
        long tooDeep = std::count_if(walk.begin(), walk.end(), [](const std::string& line) {
            return line.find("Nested image too deep; shown as data.") != std::string::npos;
        });
        // One message at most: the first image beyond the limit is shown as data, so the images
        // inside it are not opened and cannot report again. At exactly the limit there is none.
        EXPECT_EQ(tooDeep, depth > GFX_NESTING_LIMIT ? 1 : 0) << depth;
        RunEveryEntry(bytes);
    }
}

TEST_F(RecordsMutationSweep, CapsulesAndImagesThatDoNotPairUp)
{
    GfxFileBuilder capsulesOnly;
    for (int i = 0; i < 3; ++i)
        capsulesOnly.records.raw(CapsuledImage(6, {1}).bytes());
    // A capsule that promises 65,535 items and holds two.
    capsulesOnly.records.rec(BUTTON, RECORD_OBJECT_CAPSULE, 0, Concat({Words({0, 1, 1, 9, 9, 0xFFFF}), Bytes(16, 2)}));
    GfxFileBuilder imagesOnly;
    for (int i = 0; i < 5; ++i)
        imagesOnly.records.rec(BUTTON, RECORD_OBJECT_IMAGE, 0, Concat({Words({0}), GfxRecordStream().rec(BUTTON, RECORD_END, 0, {}).bytes()}));
    // An image whose box claims more than its record holds.
    imagesOnly.records.raw(CapsuledImage(2, Concat({Words({0xFFFF})})).bytes());
    for (const GfxFileBuilder* file : {&capsulesOnly, &imagesOnly})
        RunEveryEntry(file->build());
    Lines walk = CorruptionRun(imagesOnly);
    // One line for each of the five bare images. The sixth image brings its own capsule and adds
    // none.
    EXPECT_EQ(std::count(walk.begin(), walk.end(), "  No Object Capsule entry for this object."), 5);
}

TEST_F(RecordsMutationSweep, StyleStreamsLongerThanTheirBuffer)
{
    for (BYTE fill : {BYTE{0x18}, BYTE{0xFF}, BYTE{0x1B}, BYTE{0x0C}}) {
        GfxFileBuilder file;
        file.records.rec(BUTTON, RECORD_CHART_STYLE, 0, Concat({Words({0, 1, 2, 3, 4}), {1}, StyleStream(20000, fill)}))
            .rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 0, 2, 0});
        Bytes bytes = file.build();
        RunEveryEntry(bytes);
        // The record after the long stream must decode as usual, which shows that the style record
        // was left at its end, however much of it was kept.
        EXPECT_EQ(FieldLines(file, 1), (Lines{"  Pen Width  =     1h (    1) ", "  Pen Height =     2h (    2) "}));
        // Ops whose lengths point past the stored bytes read 0 there.
        Bytes tail = {24, 0xFF, 0xFF, 0xFF, 27, 0xFF, 0xFF, 0x7F, 7, 200};
        GfxFileBuilder cut;
        cut.records.rec(BUTTON, RECORD_CHART_STYLE, 0, Concat({Words({0, 1, 2, 3, 4}), {1}, tail}));
        RunEveryEntry(cut.build());
    }
}

TEST_F(RecordsMutationSweep, SlideShowDirectoriesWithThousandsOfEntries)
{
    std::vector<SlideShowEntry> many(3000, SlideShowEntry{{1}, {}});
    EXPECT_LT(WalkSlideShow(SlideShowFile(1, many), TRUE), 40000u);
    // A count that the file does not hold, and negative counts and sizes.
    EXPECT_LT(WalkSlideShow(SlideShowFile(1, {}, 32767), TRUE), 2000u);
    EXPECT_LT(WalkSlideShow(SlideShowFile(-5, {{{}, {1, 2}}}, 1), TRUE), 2000u);
    // The section claims 32767 bytes for a sub-section while its entry holds a single byte.
    EXPECT_LT(WalkSlideShow(SlideShowFile(32767, {{{1}, {}}}), TRUE), 2000u);
}

TEST_F(RecordsMutationSweep, EmbeddedImagesWhoseOffsetsPointAnywhere)
{
    // 26 is the true offset. 0 and 3 fall inside the header, 27 lands one byte into the first
    // record, 7FFFh lies past the image, and the last two are negative when taken as signed.
    for (uint32_t docOffset : {0u, 3u, 26u, 27u, 0x7FFFu, 0x80000000u, 0xFFFFFFFFu}) {
        Bytes bytes = SlideShowFile(1, {{{1}, EmbeddedImage(docOffset)}, {{2}, {9}}});
        EXPECT_LT(WalkSlideShow(bytes, TRUE), 2000u) << docOffset;
        RunEveryEntry(bytes);
    }
}

TEST_F(RecordsMutationSweep, CutAndDamagedCopiesFinish)
{
    Bytes sample = EveryShapePenObjectRecord();
    ForEachCutCopy(sample, 1, RunEveryEntry);
    const Damage damage = {1010, 0, 1200, 3, {0x00, 0x02, 0x12, 0x21, 0x7F, 0x80, 0xFE, 0xFF}};
    ForEachDamagedCopy(sample, damage, RunEveryEntry);
}

TEST_F(RecordsMutationSweep, CutAndDamagedSlideShowsFinish)
{
    Bytes show = SlideShowFile(2, {{{1, 2}, EmbeddedImage(26)}, {{3, 4}, {5, 6, 7}}, {{8, 9}, EmbeddedImage(26)}});
    ForEachCutCopy(show, 3, [](const Bytes& bytes) { WalkSlideShow(bytes, TRUE); });
    // The fixed seed repeats the same damage from run to run with the same standard library.
    std::mt19937 random(107);
    // Both ends are included, hence the - 1. Starting after the header leaves it whole, so the
    // damage falls on the slide show's own data.
    std::uniform_int_distribution<size_t> position(GFX_HEADER_SIZE, show.size() - 1);
    // Draws int and converts later, because the standard does not allow this distribution to be
    // used with character types.
    std::uniform_int_distribution<int> value(0, 255);
    for (int run = 0; run < 600; ++run) {
        Bytes bytes = show;
        bytes[position(random)] = static_cast<unsigned char>(value(random));
        EXPECT_LT(WalkSlideShow(bytes, TRUE), LineBound(bytes));
    }
}
}
