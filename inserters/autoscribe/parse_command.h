#pragma once
// The program's translator: the target chosen at start, the program's string
// table, the suite's command libraries and the debug box around the
// translation of one command.
#include <windows.h>

#include <string>

// Writes the statement into output (at least kStatementLimit + 1 bytes) and
// returns 1, or returns 0 for a command that is not to be typed.
int ParseCommand(char* output, const char* text, char quote);

// The enumeration's value, 9999 when it is not found.
int LookupEnumValue(const std::string& product, const std::wstring& commandName, int ordinal,
                    const std::wstring& enumName, BOOL inBraces);
