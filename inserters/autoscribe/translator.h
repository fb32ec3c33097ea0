#pragma once
// Turns one macro command ("Lexaro.US.MarginLeft(Left: 1p)") into one
// OLE-automation statement of the target environment.
#include <windows.h>

#include <string>

// The statement's limit in characters; the output buffer holds one more.
constexpr size_t kStatementLimit = 1023;

// Writes the statement into output (at least kStatementLimit + 1 bytes) and
// returns 1, or returns 0 for a command that is not to be typed.
int ParseCommand(char* output, const char* text, char quote);

// The measurement token ("1p", "2.5c", "1\"", "3m") in 1/1200 inch.
std::string ConvertMeasurement(const std::string& token);

// "objLX.<statement>" for the product's object, in the Tabulon target's
// "{EXECAUTO ...}" form there; an empty product leaves the statement alone.
std::string AddObjectPrefix(const std::string& product, const std::string& statement);

// The enumeration's value, 9999 when it is not found.
int LookupEnumValue(const std::string& product, const std::wstring& commandName, int ordinal,
                    const std::wstring& enumName, BOOL inBraces);
