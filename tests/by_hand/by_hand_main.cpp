// by_hand_driver <deliverable> <bin> <work> <include> <PAGIRO.exe> <make_example_document.exe> <screenshot>
// Runs one deliverable's recipe of the README, each program started as its
// own process and driven from outside. Paths are Unix paths; the programs'
// folder and the two programs are Windows paths.
#include "recipe.h"

#include <cstdio>
#include <cstring>

namespace {
struct Entry
{
    const char* name;
    by_hand::Recipe run;
};

const Entry kRecipes[] = {
    {"PAGIRO", by_hand::RunPagiro},         {"tracewell", by_hand::RunTracewell},
    {"tagsmith", by_hand::RunTagsmith},     {"tokenscribe", by_hand::RunTokenscribe},
    {"autoscribe", by_hand::RunAutoscribe}, {"plugwright", by_hand::RunPlugwright},
    {"cellwright", by_hand::RunCellwright}, {"plugledger", by_hand::RunPlugledger},
    {"VO7DDE", by_hand::RunVo7dde},         {"knobshow", by_hand::RunKnobshow},
};
}

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: by_hand_driver <deliverable> <bin> <work> <include> <PAGIRO.exe> "
                             "<make_example_document.exe> <screenshot>\n");
        return 2;
    }
    journey::Places places = journey::PlacesFromArguments(argv + 2);
    for (const Entry& recipe : kRecipes)
        if (std::strcmp(recipe.name, argv[1]) == 0)
            return recipe.run(places);
    std::fprintf(stderr, "by_hand_driver: no recipe for %s\n", argv[1]);
    return 2;
}
