#include "token_code.h"

#include "compiler_choice.h"
#include "suitelink/tokens/token_splitter.h"
#include "parm_reader.h"
#include "token_code_calls.h"
#include "token_templates.h"

#include "suite/include/sctypes.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kProductMax = 127;
constexpr size_t kLanguageMax = 3;
constexpr DWORD kCommandSize = 128;
constexpr DWORD kArgsSize = 512;

std::vector<std::string> g_pendingLines;

// One command library per product and language for the program's run: the
// library offers no way to free one.
struct CommandLibrary
{
    std::string product;
    std::string language;
    HINSTANCE library;
};
std::vector<CommandLibrary> g_libraries;

HINSTANCE LibraryFor(const std::string& product, const std::string& language)
{
    for (const CommandLibrary& known : g_libraries)
        if (known.product == product && known.language == language)
            return known.library;
    HINSTANCE library = g_tknCodeCalls->KpidLibraryLoad(product.c_str(), language.c_str());
    if (library != nullptr)
        g_libraries.push_back({product, language, library});
    return library;
}

void AddLines(const std::vector<std::string>& lines)
{
    g_pendingLines.insert(g_pendingLines.end(), lines.begin(), lines.end());
}

void TypePendingLines()
{
    std::vector<std::string> lines;
    lines.swap(g_pendingLines);
    for (const std::string& line : lines) {
        if (!g_writeLine(line.c_str())) {
            g_tknCodeCalls->ShowCompilerNotRunning();
            return;
        }
    }
}

// Cuts "prefix." off the front of text when the point comes before the first
// parenthesis (a point inside the arguments is a number's).
bool TakePrefix(std::string& text, std::string& prefix)
{
    size_t point = text.find('.');
    if (point == std::string::npos || point > text.find('('))
        return false;
    prefix = text.substr(0, point);
    text.erase(0, point + 1);
    return true;
}

// Reads the parameters off args and writes their lines.
int WriteParameters(KPIDCOMMAND command, WORD count, LPSTR args)
{
    LPSTR next = args;
    for (WORD index = 0; index < count; ++index) {
        char value[kTknParmMax + 1] = "";
        WORD read = GetTknParm(next, value);
        if (read == kTknParmBad)
            return kTknCodeBadParameter;
        KPIDPARAM parameter = g_tknCodeCalls->KpidParamFindByOrdinal(command, index);
        WORD flags = 0;
        if (read == kTknParmLeftOut) {
            if (parameter != nullptr && (g_tknCodeCalls->KpidParamGetFlags(parameter) & KPID_PARAM_REQUIRED) != 0) {
                std::string required = FormatLine("Parameter %d is required", index + 1);
                g_tknCodeCalls->ShowBox(required.c_str(), "Insert Token Information");
                return kTknCodeRequiredLeftOut;
            }
            flags = TKNPARM_OMITTED;
        }
        DWORD type = parameter != nullptr ? static_cast<DWORD>(g_tknCodeCalls->KpidParamGetType(parameter)) : 0;
        if (g_compiler == kCompilerDelphi)
            WriteAddTknParmPascal(index, type, flags, value);
        else
            WriteAddTknParmC(index, type, flags, value);
        // Over the separator, but never past the end: parameters the text
        // does not have are left out.
        if (*next != '\0')
            ++next;
    }
    return kTknCodeDone;
}

int WriteToken(const std::string& product, const std::string& language, std::string rest)
{
    StripUnquotedChar(&rest[0], ' ');
    rest.resize(lstrlenA(rest.c_str()));
    char name[kCommandSize];
    char args[kArgsSize];
    if (!GetTknCommand(rest.c_str(), name, sizeof name) || !GetTknArgs(rest.c_str(), args, sizeof args))
        return kTknCodeBadParameter;

    HINSTANCE library = LibraryFor(product, language);
    WORD atom = g_tknCodeCalls->FindProductAtom(product.c_str());
    WCHAR wideName[kCommandSize];
    g_tknCodeCalls->K6azTowz(name, wideName);
    KPIDCOMMAND command = g_tknCodeCalls->KpidCommandFindByName(library, atom, wideName);
    if (command == nullptr)
        return kTknCodeNotFound;
    g_tknCodeCalls->KpidCommandGetID(command);
    g_tknCodeCalls->KpidCommandGetType(command);
    WORD count = g_tknCodeCalls->KpidCommandGetParamCount(command);

    WriteInitTkn(count);
    // Read from a block of the argument text's own length: a read past its end
    // is an overrun the sanitizers report, never the stale rest of a buffer.
    std::vector<char> arguments(args, args + std::strlen(args) + 1);
    int result = WriteParameters(command, count, arguments.data());
    g_tknCodeCalls->KpidCommandRelease(command);
    if (result != kTknCodeDone)
        return result;
    WriteSendTkn(product.c_str(), name);
    WriteFreeTkn();
    return kTknCodeDone;
}

}

int InsertTknCode(LPSTR text)
{
    g_pendingLines.clear();
    if (text == nullptr)
        return kTknCodeNotFound;
    // The text stays as the command inserter gave it.
    std::string rest = text;
    std::string product;
    std::string language;
    if (TakePrefix(rest, product)) {
        if (product == "Tabulon") {
            g_tknCodeCalls->ShowBox("Tabulon is not a valid TPH-enabled product!", "Error");
            return kTknCodeDone;
        }
        TakePrefix(rest, language);
    }
    if (product.size() > kProductMax || language.size() > kLanguageMax)
        return kTknCodeNotFound;

    int result = WriteToken(product, language, rest);
    if (result != kTknCodeDone) {
        g_pendingLines.clear();
        return result;
    }
    TypePendingLines();
    g_tknCodeCalls->RaiseInserter();
    return kTknCodeDone;
}

void WriteInitTkn(WORD count)
{
    AddLines({FormatLine("InitTkn( %d );", count)});
}

void WriteAddTknParmC(WORD index, DWORD type, WORD flags, LPSTR value)
{
    AddLines(ParameterLines(TknLanguage::C, index, type, flags, value));
    value[0] = '\0';
}

void WriteAddTknParmPascal(WORD index, DWORD type, WORD flags, LPSTR value)
{
    AddLines(ParameterLines(TknLanguage::Pascal, index, type, flags, value));
    value[0] = '\0';
}

void WriteSendTkn(LPCSTR product, LPSTR commandName)
{
    const char* prefix = std::strcmp(product, "Lexaro") == 0    ? "LX_"
                         : std::strcmp(product, "Vizmora") == 0 ? "VZ_"
                                                                : "HBX_";
    if (commandName[0] == '?')
        commandName[0] = 'Q';
    AddLines({FormatLine("SendTkn( %s%s );", prefix, commandName)});
}

void WriteFreeTkn()
{
    AddLines({"FreeTkn( );"});
}
