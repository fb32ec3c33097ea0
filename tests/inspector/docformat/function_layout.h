#pragma once
// A variable-length function laid out field by field, as its subfunction
// dumper reads it.
#include "tests/inspector/fixtures/doc_builder.h"

#include <vector>

struct FunctionSpec
{
    BYTE group;
    BYTE subfunction;
    Bytes nonDeletable;
    Bytes deletable;
    std::vector<WORD> prefixIds;
};

// Group, subfunction, size, flags, the prefix ids, the non-deletable data with
// its size, the deletable data and the tail.
Bytes BuildFunction(const FunctionSpec& layout);
