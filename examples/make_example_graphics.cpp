// Writes the bundled example graphics file: make_example_graphics <path>.
#include "example_graphics.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example_graphics <path>\n");
        return 2;
    }
    if (!WriteExampleGraphics(argv[1])) {
        std::fprintf(stderr, "make_example_graphics: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
