#pragma once
// The word processor's per-user list of extension libraries, read at start:
// values DLL1 to DLL16 of HKCU\Software\Brindle\Lexaro\7\Third Party, each
// the full path of a library. A value that is absent, empty, not a string or
// longer than 254 characters names nothing.
#include <string>
#include <vector>

constexpr char kExtensionListKey[] = "Software\\Brindle\\Lexaro\\7\\Third Party";

struct ListedExtension
{
    std::string valueName;  // "DLL3"
    std::string path;
};

// In number order; empty when the key is missing.
std::vector<ListedExtension> ReadExtensionList();
