#include "token_templates.h"

#include "suite/include/sctypes.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const char* const kParmTypeNames[] = {
    "eParmAny",        "eParmBoolean",      "eParmByteSigned",    "eParmByteUnsigned", "eParmCentimeters",
    "eParmDwordSigned", "eParmDwordUnsigned", "eParmDLXUSigned",   "eParmDLXUUnsigned", "eParmEnumeration",
    "eParmFloat",      "eParmInches",       "eParmMillimeters",   "eParmPoints",       "eParmStringAnsi",
    "eParmStringLabel", "eParmStringOem",    "eParmStringWord",    "eParmStringVariable", "eParmTokenID",
    "eParmWordSigned", "eParmWordUnsigned", "eParmLXFname",       "eParmLXUSigned",    "eParmLXUUnsigned",
    "eParmUserDialog",
};

enum class ValueKind
{
    Integer,
    Measure,      // written to the nearest integer
    LxuMeasure,   // times 1200, to the nearest integer
    Text,         // 8-bit text
    WordText,     // 16-bit text, converted at run time
    VariableText  // 16-bit text
};

ValueKind KindOf(DWORD type)
{
    switch (type) {
    case eParmCentimeters:
    case eParmDLXUSigned:
    case eParmDLXUUnsigned:
    case eParmFloat:
    case eParmInches:
    case eParmMillimeters:
    case eParmPoints:
        return ValueKind::Measure;
    case eParmLXUSigned:
    case eParmLXUUnsigned:
        return ValueKind::LxuMeasure;
    case eParmStringAnsi:
    case eParmStringLabel:
    case eParmStringOem:
    case eParmLXFname:
        return ValueKind::Text;
    case eParmStringWord:
        return ValueKind::WordText;
    case eParmStringVariable:
        return ValueKind::VariableText;
    default:
        return ValueKind::Integer;
    }
}

std::string Doubled(const char* text, char c)
{
    std::string doubled;
    for (const char* p = text; *p != '\0'; ++p) {
        doubled += *p;
        if (*p == c)
            doubled += c;
    }
    return doubled;
}

// C: backslashes doubled. Pascal: apostrophes doubled, the language's own
// escape, so that a value holding one still ends its literal.
std::string Escaped(TknLanguage language, const char* text)
{
    return Doubled(text, language == TknLanguage::C ? '\\' : '\'');
}

// To the nearest integer, kept within a LONG as a whole number is.
std::string Rounded(double value)
{
    if (!std::isfinite(value))
        value = 0;
    return FormatLine("%.0f", std::clamp<double>(std::round(value), INT32_MIN, INT32_MAX));
}

// strtol as on Windows, where a long is 32 bits: a value out of range gives
// the nearest of LONG's limits.
LONG WholeNumber(const char* value)
{
    long long number = std::strtoll(value, nullptr, 10);
    return static_cast<LONG>(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
}

std::string NumberSource(ValueKind kind, const char* value)
{
    switch (kind) {
    case ValueKind::Measure:
        return Rounded(std::strtod(value, nullptr));
    case ValueKind::LxuMeasure:
        return Rounded(std::strtod(value, nullptr) * 1200);
    default:
        return FormatLine("%ld", static_cast<long>(WholeNumber(value)));
    }
}

std::string ParameterLine(TknLanguage language, WORD index, DWORD type, WORD flags, const std::string& valueSource)
{
    const char* format = language == TknLanguage::C ? "AddTknParm( %d, %s, 0x%04X, (PARAMETER)%s );"
                                                    : "AddTknParm( %d, %s, $%04X, PARAMETER(%s) );";
    return FormatLine(format, index, ParmTypeName(type), flags, valueSource.c_str());
}

// C hands the literal itself (16-bit for the variable text); Pascal copies
// the text into its buffer first.
std::vector<std::string> TextLines(TknLanguage language, WORD index, DWORD type, WORD flags, const char* value,
                                   bool wide)
{
    std::string text = Escaped(language, value);
    if (language == TknLanguage::C)
        return {ParameterLine(language, index, type, flags, (wide ? "L\"" : "\"") + text + "\"")};
    return {FormatLine("StrPCopy (szBuf, '%s');\r\n", text.c_str()),
            ParameterLine(language, index, type, flags, "@szBuf")};
}

// The 16-bit text is converted into a buffer made for it: twice the escaped
// text's length plus 2 in C, twice the text's own length plus 2 in Pascal.
std::vector<std::string> WordTextLines(TknLanguage language, WORD index, DWORD type, WORD flags, const char* value)
{
    std::string text = Escaped(language, value);
    std::string parameter = ParameterLine(language, index, type, flags, "lpwzBuf");
    if (language == TknLanguage::C)
        return {FormatLine("lpwzBuf = (LPWZ)AllocPtr( (int)%d, GHND );", static_cast<int>(text.size()) * 2 + 2),
                FormatLine("lpfnK6azTowz( (LPSTR)\"%s\", lpwzBuf );", text.c_str()), parameter,
                "FreePtr( lpwzBuf );"};
    int size = lstrlenA(value) * 2 + 2;
    return {FormatLine("GetMem( lpwzBuf, %d );", size), FormatLine("K6azTowz( '%s', lpwzBuf );", text.c_str()),
            parameter, FormatLine("FreeMem( lpwzBuf, %d );", size)};
}

}

std::string FormatLine(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    std::vsnprintf(&line[0], line.size() + 1, format, again);
    va_end(again);
    return line;
}

const char* ParmTypeName(DWORD type)
{
    if (type < eParmAny || type > eParmUserDialog)
        return "eValUndefined";
    return kParmTypeNames[type - eParmAny];
}

std::vector<std::string> ParameterLines(TknLanguage language, WORD index, DWORD type, WORD flags, const char* value)
{
    ValueKind kind = KindOf(type);
    switch (kind) {
    case ValueKind::Text:
    case ValueKind::VariableText:
        return TextLines(language, index, type, flags, value, kind == ValueKind::VariableText);
    case ValueKind::WordText:
        return WordTextLines(language, index, type, flags, value);
    default:
        return {ParameterLine(language, index, type, flags, NumberSource(kind, value))};
    }
}
