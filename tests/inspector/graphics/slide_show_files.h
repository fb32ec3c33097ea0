#pragma once
// Slide shows written section by section, for the slide-show walker's tests
// and the fuzzers' seeds.
#include "tests/inspector/fixtures/graphics_builder.h"

#include <map>
#include <vector>

namespace slide_show_files {
constexpr int SECTIONS = 11;
constexpr int OUTLINE = 1;
constexpr int MASTER = 2;
constexpr int VIDEO = 4;
constexpr int GOTO = 10;
constexpr int LXG = 11;

struct DataEntry
{
    Bytes subSection;  // S bytes
    Bytes data;
};

// One section: its header, its directory, and what follows the directory.
struct SectionSpec
{
    SHORT subSectionSize = 0;
    std::vector<DataEntry> entries;  // directory sizes follow from them
    Bytes names;                     // sections 2 to 4: the name list, entry 0
    Bytes beforeEntries;             // the Outline's bytes before its first entry
    Bytes outlineOptions;            // the Outline's option structures, as laid out
    std::vector<uint32_t> optionSizes;
};

// A slide show; sections left out are empty.
Bytes SlideShowFile(const std::map<int, SectionSpec>& sections);
}  // namespace slide_show_files
