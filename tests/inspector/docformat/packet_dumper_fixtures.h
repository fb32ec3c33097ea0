#pragma once
// One sample packet of every type with a dumper, with the lines its dumper
// writes; shared by the dumper tables and the mutation sweep.
#include "tests/inspector/fixtures/doc_builder.h"

#include <string>
#include <vector>

struct DumperSample
{
    std::string name;
    PacketSpec packet;
    std::vector<std::string> lines;  // the dumper's own lines, behind the child list
};

std::vector<DumperSample> DumperSamples();

// A hex line of the dump: the byte columns as given, padded to the ASCII column.
std::string HexLine(const std::string& columns, const std::string& ascii);
