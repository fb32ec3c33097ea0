#pragma once
// A compound file's structure, checked before the storage functions read it.
// They follow the file's chains of sectors and its tree of directory entries
// as the file states them: a chain that meets itself inside the length they
// follow, or a tree whose links lead back, keeps them going round for ever
// or recursing until the stack is gone, and a table that ends inside a
// sector keeps them waiting for the rest. Such a file is refused before they
// see it. Damage they survive (a chain that ends early, a link to no entry)
// is left for them to report.
#include <cstdint>
#include <functional>

// Reads count bytes from offset into buffer; false unless all were read.
using CompoundReader = std::function<bool(uint64_t offset, void* buffer, uint32_t count)>;

// fileSize: the file's length in bytes; its first bytes are a compound
// file's signature.
bool CompoundStructureIsSound(uint64_t fileSize, const CompoundReader& read);
