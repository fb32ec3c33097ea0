/*
 * Turns a token's numeric answer and its returned RETVAL into text for display. A result is looked
 * up in a table by its low byte; a value goes through a switch on its type code, whose string
 * branches bound the text by wRetLength before any conversion to ANSI. FormatRetVal then copies
 * that text into the caller's buffer, cut to fit and terminated.
 */
#include "suitelink/tokens/token_text.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {
struct ResultText
{
    // Signed, to match the low byte as TknResultText reads it: 0xFF is -1 on both sides.
    signed char result;
    const char* text;
};

const ResultText kResultTexts[] = {
    {eTknSuccess, "Success"},
    {eTknCommandUnknown, "Command Unknown"},
    {eTknCommandNotFound, "Command not found"},
    {eTknCommandCancelled, "Command Resulted in Cancel"},
    {eTknCommandError, "Command caused Error"},
    {eTknInvalidParameter, "Invalid Parameter"},
    {eTknInvalidNow, "Invalid at this time"},
    {eTknNotHandled, "Command not handled"},
    {eTknDelay, "Delay"},
};

// The characters of a returned string: at most wRetLength, ending early at a
// terminator.
template <typename Char>
std::basic_string<Char> ReturnedString(const Char* text, WORD length)
{
    std::basic_string<Char> value;
    // The length is tested first, so a string that fills wRetLength without a terminator is not
    // read past its end.
    for (WORD i = 0; i < length && text[i]; ++i)
        value += text[i];
    return value;
}

std::string AnsiFromWord(const RETVAL& retVal, PFN_K6wzToaz wzToAz)
{
    if (!wzToAz)
        return "";
    std::basic_string<WCHAR> wide = ReturnedString(retVal.wzText, retVal.wRetLength);
    std::vector<char> ansi(wide.size() + 1);
    wzToAz(wide.c_str(), ansi.data());
    return ansi.data();
}

std::string AnsiFromOem(const RETVAL& retVal)
{
    std::string oem = ReturnedString(retVal.szText, retVal.wRetLength);
    std::vector<char> ansi(oem.size() + 1);
    // The count takes in the terminator, so the converted buffer can be read as a C string.
    OemToCharBuffA(oem.c_str(), ansi.data(), static_cast<DWORD>(ansi.size()));
    return ansi.data();
}

std::string Formatted(const char* format, ...)
{
    // Wide enough for both formats used below: %.15g gives at most 22 characters, as in
    // -1.23456789012345e-308.
    char buffer[64];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return buffer;
}

std::string RetValText(const RETVAL* retVal, PFN_K6wzToaz wzToAz)
{
    if (!retVal)
        return " ";
    switch (retVal->dwRetType) {
    case eRetNone:
        return " ";
    case eRetBoolean:
        return retVal->dwValue ? "TRUE" : "FALSE";
    case eRetDouble130:
    case eRetDouble131:
    case eRetDouble132:
    case eRetDouble134:
    case eRetDouble136:
        return Formatted("%.15g", retVal->dValue);
    case eRetInteger:
    case eRetInteger140:
        return Formatted("%ld", static_cast<long>(retVal->lValue));
    case eRetStringWord:
        return AnsiFromWord(*retVal, wzToAz);
    case eRetStringAnsi:
        return ReturnedString(retVal->szText, retVal->wRetLength);
    case eRetStringOem:
        return AnsiFromOem(*retVal);
    default:
        return "";
    }
}
}

const char* TknResultText(LRESULT result)
{
    signed char code = static_cast<signed char>(result & 0xFF);
    for (const ResultText& row : kResultTexts)
        if (row.result == code)
            return row.text;
    return "Undefined Error";
}

void FormatRetVal(const RETVAL* retVal, char* text, size_t capacity, PFN_K6wzToaz wzToAz)
{
    if (capacity == 0)
        return;
    std::string value = RetValText(retVal, wzToAz);
    size_t length = value.size() < capacity - 1 ? value.size() : capacity - 1;
    // copy writes no terminator, so the next line adds it: with capacity 4, "FALSE" becomes "FAL"
    // and a zero.
    value.copy(text, length);
    text[length] = '\0';
}
