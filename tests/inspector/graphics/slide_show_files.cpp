/*
 * Builds the bytes of a slide show in memory for tests: a twelve-entry main directory, a fixed
 * setup section, then eleven sections in index order, all wrapped in a graphics file.
 * SlideShowFile calls SectionBytes once per index, with an empty spec for an index the caller left
 * out. Directory positions are computed here, and so are the sizes, apart from the Outline's
 * option sizes, which the caller supplies.
 */
#include "slide_show_files.h"

#include "inspector/graphics/file_header.h"

namespace slide_show_files {
namespace {
Bytes PageSettings()
{
    ByteWriter w;
    for (int i = 1; i <= 7; ++i)
        w.u16(i);
    w.u8(1).u8(6).text("Letter").fill(41 - 6).u8(2);
    return w.bytes;
}

Bytes SetupSection()
{
    ByteWriter w;
    w.u16(5).u8(4).u16(0x11);
    w.u16(1).u8(2).u8(3).u8(6);
    w.raw(PageSettings()).raw(PageSettings());
    w.u16(15).u16(30).u8(1).u8(2).u8(3).u16(0x22).u8(0xFF).u8(0x80).u8(0).u8(0xEE).u8(2);
    return w.bytes;
}

bool HasNameList(int index)
{
    return index >= MASTER && index <= VIDEO;
}

Bytes SectionBytes(int index, const SectionSpec& section)
{
    std::vector<uint32_t> sizes = section.optionSizes;
    if (index != OUTLINE) {
        if (HasNameList(index))
            sizes.push_back(static_cast<uint32_t>(section.names.size()));
        for (const DataEntry& entry : section.entries)
            sizes.push_back(static_cast<uint32_t>(entry.subSection.size() + entry.data.size()));
    }
    ByteWriter w;
    w.u16(static_cast<uint16_t>(section.subSectionSize)).u16(static_cast<uint16_t>(sizes.size())).u16(8);
    // Positions count from the section's start: 6 header bytes, 8 per directory entry, then
    // beforeEntries. Two entries of 5 and 3 bytes land at 6 + 16 = 22 and 27.
    uint32_t position = static_cast<uint32_t>(6 + 8 * sizes.size() + section.beforeEntries.size());
    for (uint32_t size : sizes) {
        w.u32(position).u32(size);
        position += size;
    }
    w.raw(section.beforeEntries).raw(section.names).raw(section.outlineOptions);
    for (const DataEntry& entry : section.entries)
        w.raw(entry.subSection).raw(entry.data);
    return w.bytes;
}
}  // namespace

Bytes SlideShowFile(const std::map<int, SectionSpec>& sections)
{
    ByteWriter body;
    body.u16(12).u16(8);
    // Positions step by 100h whatever the sections' real lengths; the directory test expects
    // exactly these numbers.
    for (uint32_t i = 0; i < 12; ++i)
        body.u32(0x100 * i).u32(i);
    body.raw(SetupSection());
    for (int index = 1; index <= SECTIONS; ++index) {
        auto found = sections.find(index);
        body.raw(SectionBytes(index, found != sections.end() ? found->second : SectionSpec{}));
    }
    GfxFileBuilder file;
    file.header.productType = PRODUCT_SLIDE_SHOW;
    file.header.fileType = FILETYPE_SLIDE_SHOW;
    file.records.raw(body.bytes);
    return file.build();
}
}  // namespace slide_show_files
