#pragma once
// A compound file's structure, checked before the storage functions read it.
// They follow the file's chains of sectors and its tree of directory entries
// as the file states them: a tree whose links lead back has them recurse
// until the stack is gone, and a chain that meets itself, a stream that
// claims more than its chain holds or a table that ends inside a sector
// keeps them going for ever. Such a file is refused before they see it;
// damage they report themselves (a link to no entry, the small streams'
// part larger than its chain) is left to them.
#include <cstdint>
#include <functional>

// Reads count bytes from offset into buffer; false unless all were read.
using CompoundReader = std::function<bool(uint64_t offset, void* buffer, uint32_t count)>;

// fileSize: the file's length in bytes; its first bytes are a compound
// file's signature.
bool CompoundStructureIsSound(uint64_t fileSize, const CompoundReader& read);
