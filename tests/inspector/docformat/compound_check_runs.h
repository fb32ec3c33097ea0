#pragma once
// The compound-file check run over bytes in memory, as the program runs it
// over a file's.
#include "inspector/seam/compound_check.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "compound_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

// Fails the test when the check asks for bytes the file does not have.
inline bool Sound(const Bytes& file)
{
    return CompoundStructureIsSound(file.size(), [&](uint64_t offset, void* buffer, uint32_t count) {
        EXPECT_TRUE(offset <= file.size() && count <= file.size() - offset) << "a read past the end at " << offset;
        if (offset > file.size() || count > file.size() - offset)
            return false;
        std::memcpy(buffer, file.data() + offset, count);
        return true;
    });
}

// A damage done to a copy of a file, with where the file's parts lay before.
struct Damage
{
    const char* what;
    std::function<void(Bytes&, const compound::Layout&)> apply;
};

// The file offset of the entry with that name; fails the test when there is none.
inline size_t Entry(const compound::Layout& layout, const char* name)
{
    size_t at = layout.EntryNamed(name);
    EXPECT_NE(at, 0u) << name;
    return at;
}
