// Writes a generated add-in project, as a user would finish it, for the
// compile check: the .c with each body's placeholder return filled in, and
// the .def as generated.
// Usage: write_sample_project <folder> <name> <compiler type 0|1>
#include "wizards/cellwright/addin_files.h"
#include "tests/wizards/cellwright/function_fixture.h"
#include "tests/support/file_text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace cellwright;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: write_sample_project <folder> <name> <compiler type>\n");
        return 2;
    }
    TFunctionList functions;
    functions.push_back(MakeFunction("Sum", false, "Macro", "double", {{"double", "a"}, {"double", "b"}}));
    functions.push_back(MakeFunction("Rows", true, "SyncUI", "ARRAY", {}));
    functions.push_back(MakeFunction("Label", true, "", "LPSTR", {{"int", "n"}, {"LPDOUBLE", "values"}}));
    TAddinChoices choices{argv[2], std::atoi(argv[3]), &functions};
    std::string source = AddinSourceText(choices);
    const std::string placeholder = "return( /* */ );";
    for (size_t at = source.find(placeholder); at != std::string::npos; at = source.find(placeholder, at))
        source.replace(at, placeholder.size(), "return( 0 );");
    std::string base = std::string(argv[1]) + "\\" + argv[2];
    return WriteFileBytes(base + ".c", source) && WriteFileBytes(base + ".def", AddinDefinitionText(choices)) ? 0 : 1;
}
