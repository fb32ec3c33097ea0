#pragma once
// Seeded damage to compound files (structured storage): their sectors, the
// allocation tables that chain them, the directory entries of storages and
// streams, the header that finds them all, or the file's end.
#include "tests/inspector/fixtures/doc_builder.h"

#include <random>
#include <string>

struct DamagedCopy
{
    Bytes bytes;
    std::string what;  // each damage done, for the report of a failure
};

// A copy of a compound file with one to three damages, chosen by random.
DamagedCopy DamageCompoundFile(const Bytes& file, std::mt19937& random);
