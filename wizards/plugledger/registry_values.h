#pragma once
// The registry routines of the tool: keys opened or created by path under a
// root, and string values set, read and deleted with the tool's messages.
#include <windows.h>

#include <string>

namespace plugledger {

// NULL when the key cannot be opened (or created).
HKEY OpenKeyForRead(HKEY root, const std::string& path);
HKEY OpenKeyForWrite(HKEY root, const std::string& path);
HKEY CreateKey(HKEY root, const std::string& path);

// Stores text as REG_SZ with its terminating zero; returns the registry's
// result (ERROR_SUCCESS, or the error of the failed create or set).
LONG SetStringValue(HKEY root, const std::string& path, const std::string& name, const std::string& text);
// The stored text; empty when the key or value is missing, the value is not
// a string, or it is longer than an entry can be.
std::string GetStringValue(HKEY root, const std::string& path, const std::string& name);
// True when the registry reports the value deleted.
bool DeleteValue(HKEY root, const std::string& path, const std::string& name);
// True when nothing stored under the name would be lost by writing it: no
// such value, or an empty string (which is how the tool clears an entry).
bool ValueIsFree(HKEY root, const std::string& path, const std::string& name);

// The longest path an entry holds: the read buffer's 255 bytes less the zero.
constexpr int kMaxEntryLength = 254;

}
