#pragma once
// Turns one macro command ("Lexaro.US.MarginLeft(Left: 1p)") into one
// OLE-automation statement of the target environment.
#include "inserters/autoscribe/target_environments.h"
#include "platform/platform_types.h"

#include <string>

// The statement's limit in characters; the output buffer holds one more.
constexpr size_t kStatementLimit = 1023;

// What a translation asks beyond the text: the program's strings and the
// enumerations of the suite's command libraries.
class TranslatorSeam
{
public:
    // The string of the program's string table.
    virtual std::string programString(UINT id) const = 0;
    // The value of the enumeration ("Center!") at the parameter ordinal of the
    // product's command; within braces the two ordinals after it are asked
    // too. FALSE when none has it.
    virtual bool enumValue(const std::string& product, const std::string& command, int ordinal,
                           const std::string& enumName, bool inBraces, int* value) const = 0;

protected:
    ~TranslatorSeam() = default;
};

// The command as the target's statement, quoted with the quote character;
// replaying tells a recorded command from an inserted one. Writes the
// statement into output (at least kStatementLimit + 1 bytes) and returns 1, or
// returns 0 for a command that is not to be typed.
int TranslateCommand(char* output, const char* text, char quote, const TargetEnvironment& target, bool replaying,
                     const TranslatorSeam& seam);

// The measurement token ("1p", "2.5c", "1\"", "3m") in 1/1200 inch.
std::string ConvertMeasurement(const std::string& token);

// "objLX.<statement>" for the product's object, in the target's call form; an
// empty product leaves the statement alone.
std::string AddObjectPrefix(const std::string& product, const std::string& statement, const TargetEnvironment& target,
                            const TranslatorSeam& seam);
