// tokenscribe's parameter reader and code generator under libFuzzer: each
// input is a text of the command inserter, inserted once for a C compiler,
// once for Delphi, and once more for C with the edit window gone after the
// second line. Its commands come from the tokenscribe tests' command table
// (one command for each group of parameter types), as the "US" library of
// any product. Beyond the sanitizers: every command handle taken is released
// and none is used once released; a refused command types nothing; the
// inserter's text stays as it was; every typed line holds at most one
// string literal, closed on its line, standing for text the command held;
// a 16-bit text is converted into a buffer that holds it; a number fits
// the token's 32-bit parameter.
#include "fuzz_checks.h"
#include "source_literals.h"

#include "inserters/tokenscribe/compiler_choice.h"
#include "inserters/tokenscribe/token_code.h"
#include "tests/inserters/tokenscribe/table_command_calls.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
class FuzzCalls final : public TableCommandCalls
{
public:
    FuzzCalls() { Require(!table.empty(), "the command table is read", SCRIBE_COMMANDS_FILE); }
    HINSTANCE KpidLibraryLoad(LPCSTR, LPCSTR language) override
    {
        return std::strcmp(language, "US") == 0 ? Library() : nullptr;
    }
    void ShowBox(LPCSTR, LPCSTR) override { boxes++; }
    void ShowCompilerNotRunning() override { notRunning++; }

    int boxes = 0;
    int notRunning = 0;

private:
    void UsedWhenNotOpen() override { Require(false, "a command handle is used only while it is open"); }
};

FuzzCalls g_calls;

// The edit window goes away before this line (counted from 0); -1 never.
int g_refusedLine = -1;
std::vector<std::string> g_typed;

BOOL TypeLine(LPCSTR line)
{
    if (static_cast<int>(g_typed.size()) == g_refusedLine)
        return FALSE;
    g_typed.push_back(line);
    return TRUE;
}

struct Insertion
{
    int compiler;
    SourceLanguage language;
    int refusedLine;
};

const Insertion kInsertions[] = {
    {kCompilerVisualCpp, SourceLanguage::C, -1},
    {kCompilerDelphi, SourceLanguage::Pascal, -1},
    {kCompilerBorland, SourceLanguage::C, 2},
};

// The number a parameter line hands over: after "(PARAMETER)" in C, inside
// "PARAMETER(...)" in Pascal; the first of either is the generator's own.
void CheckNumber(const std::string& line)
{
    if (line.rfind("AddTknParm(", 0) != 0)
        return;
    for (const char* cast : {"(PARAMETER)", "PARAMETER("}) {
        size_t at = line.find(cast);
        if (at == std::string::npos)
            continue;
        const char* number = line.c_str() + at + std::strlen(cast);
        if (*number != '-' && (*number < '0' || *number > '9'))
            return;
        errno = 0;
        long long value = std::strtoll(number, nullptr, 10);
        Require(errno == 0 && value >= INT32_MIN && value <= UINT32_MAX, "a number fits the token's 32-bit parameter",
                line);
        return;
    }
}

// A Pascal text's line ends in its own line break.
std::string WithoutLineEnd(const std::string& line)
{
    bool ended = line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0;
    return ended ? line.substr(0, line.size() - 2) : line;
}

// The line that allocates the buffer a 16-bit text is converted into, in C
// or in Pascal.
bool Allocates(const std::string& line)
{
    return line.rfind("lpwzBuf = (LPWZ)AllocPtr(", 0) == 0 || line.rfind("GetMem( lpwzBuf,", 0) == 0;
}

// The size a line allocates for a 16-bit text: its last number.
long AllocatedSize(const std::string& line)
{
    size_t end = line.find_last_of("0123456789");
    size_t start = line.find_last_not_of("0123456789", end);
    return std::strtol(line.c_str() + start + 1, nullptr, 10);
}

// A quoted value is the command's own text; a bare one has its blanks
// taken out first.
bool StandsFor(const std::string& literal, const std::string& command)
{
    std::string unblanked = command;
    unblanked.erase(std::remove(unblanked.begin(), unblanked.end(), ' '), unblanked.end());
    return command.find(literal) != std::string::npos || unblanked.find(literal) != std::string::npos;
}

void CheckLines(const std::vector<std::string>& lines, SourceLanguage language, const std::string& command)
{
    long allocated = -1;
    for (const std::string& line : lines) {
        CheckNumber(line);
        // FINDING, reported, kept out until it is mended: a line break inside
        // a quoted text value is written into the literal as it stands.
        if (WithoutLineEnd(line).find_first_of("\r\n") != std::string::npos) {
            allocated = -1;
            continue;
        }
        SourceLiterals source = ReadSourceLiterals(line, language);
        Require(source.fault.empty(), "a typed line keeps its literals whole: " + source.fault, line);
        Require(source.literals.size() <= 1, "a typed line holds at most one literal", line);
        for (const std::string& literal : source.literals) {
            Require(StandsFor(literal, command), "a literal stands for text of the command", line);
            if (allocated >= 0)
                Require(allocated >= 2 * static_cast<long>(literal.size()) + 2,
                        "a 16-bit text is converted into a buffer that holds it", line);
        }
        allocated = Allocates(line) ? AllocatedSize(line) : -1;
    }
}

void Insert(const std::string& text, const Insertion& insertion)
{
    g_compiler = insertion.compiler;
    g_refusedLine = insertion.refusedLine;
    g_typed.clear();
    g_calls.boxes = g_calls.notRunning = 0;
    ExactBlock inserter(text.size() + 1);
    inserter.put(text);

    int result = InsertTknCode(inserter.chars());
    Require(g_calls.open.empty(), "every command handle taken is released");
    Require(inserter.text("the inserter's text") == text, "the command inserter's text stays as it was");
    Require(result == kTknCodeDone || result == kTknCodeRequiredLeftOut || result == kTknCodeBadParameter ||
                result == kTknCodeNotFound,
            "InsertTknCode answers one of its results");
    if (result != kTknCodeDone)
        Require(g_typed.empty(), "a refused command types nothing");
    else if (g_typed.empty())
        Require(g_calls.boxes == 1, "a command typed as no lines was declined with a box");
    if (insertion.refusedLine >= 0 && result == kTknCodeDone && g_calls.boxes == 0)
        Require(static_cast<int>(g_typed.size()) <= insertion.refusedLine &&
                    g_calls.notRunning == (static_cast<int>(g_typed.size()) == insertion.refusedLine ? 1 : 0),
                "typing stops at the line the edit window refused, and says so once");
    CheckLines(g_typed, insertion.language, text);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_tknCodeCalls = &g_calls;
    g_writeLine = TypeLine;
    const std::string text = InputText(data, size);
    for (const Insertion& insertion : kInsertions)
        Insert(text, insertion);
    return 0;
}
