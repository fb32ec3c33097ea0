// Writes the bundled example document: make_example_document <path>.
#include "example_document.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_example_document <path>\n");
        return 2;
    }
    if (!WriteExampleDocument(argv[1])) {
        std::fprintf(stderr, "make_example_document: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
