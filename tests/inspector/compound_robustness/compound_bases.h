#pragma once
// The compound files the damage starts from: the example document, and the
// tests' documents and graphics files stored as the word processor stores
// them, under other names, and in a deeper tree of storages.
#include "tests/inspector/fixtures/doc_builder.h"

#include <string>
#include <vector>

struct BaseFile
{
    std::string name;
    Bytes bytes;
};

// Fails the test when a file cannot be written.
std::vector<BaseFile> CompoundBaseFiles();
