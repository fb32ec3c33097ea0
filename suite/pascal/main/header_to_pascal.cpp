// header_to_pascal <include folder> <output folder> <Unit>=<header>...
// Translates each header (with the headers it includes) into the Pascal
// unit <output>/<unit in lower case>.pas, and writes the check that holds
// the units to their headers into <output>/check: <unit>_check.cpp and
// function_signature.h and main.cpp for the C++ compiler, units_check.dpr for the Pascal one.
#include "suite/pascal/declaration_parser.h"
#include "suite/pascal/header_reader.h"
#include "suite/pascal/layout_check.h"
#include "suite/pascal/pascal_types.h"
#include "suite/pascal/pascal_unit.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace pascal_units;

namespace {
void Write(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.good())
        throw std::runtime_error("cannot write " + path);
}
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: header_to_pascal <include folder> <output folder> <Unit>=<header>...\n");
        return 2;
    }
    std::string include = argv[1];
    std::string output = argv[2];
    HeaderFiles files = [&](const std::string& name) -> std::optional<std::string> {
        std::ifstream file(include + "/" + name, std::ios::binary);
        if (!file)
            return std::nullopt;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    };
    try {
        std::vector<TranslatedUnit> units;
        for (int index = 3; index < argc; ++index) {
            std::string pair = argv[index];
            size_t equals = pair.find('=');
            if (equals == std::string::npos)
                throw std::runtime_error("not <Unit>=<header>: " + pair);
            TranslatedUnit unit{pair.substr(0, equals), pair.substr(equals + 1), {}};
            unit.declarations = ParseDeclarations(ReadHeader(files, unit.header));
            Write(output + "/" + FoldedName(unit.unitName) + ".pas",
                  WritePascalUnit(unit.unitName, unit.header, unit.declarations));
            Write(output + "/check/" + FoldedName(unit.unitName) + "_check.cpp", WriteCppCheck(unit));
            units.push_back(std::move(unit));
        }
        Write(output + "/check/function_signature.h", WriteCppCheckHelpers());
        Write(output + "/check/main.cpp", WriteCppCheckMain(units));
        Write(output + "/check/units_check.dpr", WritePascalCheck(units));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "header_to_pascal: %s\n", error.what());
        return 1;
    }
    return 0;
}
