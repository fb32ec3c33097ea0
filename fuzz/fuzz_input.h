#pragma once
// What the fuzz targets share: the input written to the file the decoders
// open, and the bounded samples of a list's lines that a target clicks.
#include "inspector/docformat/decoder_types.h"
#include "inspector/seam/host_devices.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Lines of a list a target selects, of every list it fills: enough to reach
// each kind of line of a small input without walking a large one line by line.
constexpr size_t SAMPLED_LINES = 8;

// The two modes of the Hex box; a list made in one shows its details in
// either, since the box redraws the details without rebuilding the list.
constexpr DumpMode MODES[] = {DUMP_FORMATTED, DUMP_HEX};
constexpr DumpMode OtherMode(DumpMode mode)
{
    return mode == DUMP_HEX ? DUMP_FORMATTED : DUMP_HEX;
}

// Writes the input to this process's input file and returns its path.
const std::string& WriteInputFile(const uint8_t* data, size_t size);
// The input opened as the program opens a file: NULL when it is refused.
// Its error boxes are dismissed.
DocFile* OpenInput(const uint8_t* data, size_t size, PrefixHeader* header);
// Closed as the program closes a file: the only reset the next input gets.
void CloseInput(DocFile* doc);

// Runs a detail dump with a printer as the target, as "&Print..." does.
void Print(const std::function<void()>& detail);

// Up to SAMPLED_LINES line indices of a list of count lines, spread from its
// first line to its last.
std::vector<size_t> SampledLines(size_t count);

// A list box of a page: it lives as long as the program, and each refresh
// empties it first.
HostList& EmptiedList(HostList& list);
