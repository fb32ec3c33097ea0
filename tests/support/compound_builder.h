#pragma once
// Writes compound files (OLE structured storage) for the tests: the standard
// layout of a document, or any tree of storages and streams.
#include "doc_builder.h"

#include <string>
#include <vector>

struct CompoundElement
{
    std::wstring name;
    bool isStorage = false;
    Bytes data;                              // streams
    std::vector<CompoundElement> children;   // storages
};

// Storage "Brindle_OBJECTS" (with one stream inside) and stream "Brindle_MAIN".
std::vector<CompoundElement> StandardCompoundLayout(const Bytes& document);

// false when any storage call failed. A non-null classId is set on the root.
bool WriteCompoundFile(const std::string& path, const std::vector<CompoundElement>& root,
                       const void* classId = nullptr);
