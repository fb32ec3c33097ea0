// journey_driver day|typo <bin> <work> <include> <PAGIRO.exe> <make_example_document.exe> <screenshot>
// The extension developer's day, each program started as its own process
// and driven from outside: "day" walks generate, build, register, load,
// watch, insert and inspect; "typo" the day whose build fails. Paths are Unix
// paths; the programs' folder and the two programs are Windows paths.
#include "scenario.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::fprintf(stderr, "usage: journey_driver day|typo <bin> <work> <include> <PAGIRO.exe> "
                             "<make_example_document.exe> <screenshot>\n");
        return 2;
    }
    journey::Places places = journey::PlacesFromArguments(argv + 2);
    std::string mode = argv[1];
    if (mode == "day")
        return journey::RunDay(places);
    if (mode == "typo")
        return journey::RunDayWithTypo(places);
    std::fprintf(stderr, "journey_driver: unknown run %s\n", argv[1]);
    return 2;
}
