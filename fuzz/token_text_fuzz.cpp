// The token-text splitter and both parameter readers under libFuzzer, in the
// order the senders call them: the blanks outside quotes go, the text is cut
// into the command's name and its argument text, each in a buffer of the
// text's size, and the parameters are read off the arguments one after the
// other, stepping over each separator. Every buffer is a heap block of
// exactly its size. Beyond the sanitizers: the cut loses nothing, a buffer
// too small holds what fitted, and a reader only ever takes its value off
// the front of the argument text.
#include "fuzz_checks.h"
#include "parameter_readers.h"

#include "suitelink/tokens/token_splitter.h"

#include <algorithm>
#include <string>

namespace {
// More reads than any command has parameters.
constexpr int kReads = 64;

std::string WithoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Blanks inside complete pairs of quotes, pairs matched from the left.
size_t QuotedBlanks(const std::string& text)
{
    size_t blanks = 0;
    size_t opening = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"')
            continue;
        if (opening == std::string::npos) {
            opening = i;
        } else {
            blanks += static_cast<size_t>(std::count(text.begin() + opening, text.begin() + i, ' '));
            opening = std::string::npos;
        }
    }
    return blanks;
}

std::string Stripped(const std::string& text)
{
    ExactBlock block(text.size() + 1);
    block.put(text);
    Require(StripUnquotedChar(block.chars(), ' ') == block.chars(), "StripUnquotedChar returns its argument");
    std::string stripped = block.text("the stripped text");
    Require(WithoutBlanks(stripped) == WithoutBlanks(text), "stripping takes away blanks and nothing else",
            "stripped: " + stripped);
    size_t blanks = static_cast<size_t>(std::count(stripped.begin(), stripped.end(), ' '));
    Require(blanks == QuotedBlanks(stripped) && blanks == QuotedBlanks(text),
            "the blanks inside complete quote pairs stay, and only they", "stripped: " + stripped);
    return stripped;
}

// One part of the text in a block of size bytes: TRUE exactly when all of
// it fitted; what fitted is its front.
std::string SplitPart(BOOL (*split)(LPCSTR, LPSTR, DWORD), const char* what, const std::string& text, size_t size,
                      const std::string& whole)
{
    ExactBlock block(size);
    BOOL fitted = split(text.c_str(), block.chars(), static_cast<DWORD>(size));
    if (size == 0) {
        Require(!fitted && block.untouched(), std::string(what) + ": no buffer takes nothing and says so");
        return "";
    }
    std::string part = block.text(what);
    Require((fitted != FALSE) == (part.size() == whole.size()), std::string(what) + ": TRUE only when it fitted");
    Require(whole.compare(0, part.size(), part) == 0 && part.size() == std::min(whole.size(), size - 1),
            std::string(what) + ": a cut part holds as much of its front as fits");
    return part;
}

std::string ArgsOf(const std::string& text)
{
    size_t parenthesis = text.find('(');
    return parenthesis == std::string::npos ? "" : text.substr(parenthesis + 1);
}

// The name and the argument text, each in a buffer of the text's size as
// tracewell sizes them, and again in a buffer cut short.
std::string SplitArgs(const std::string& text)
{
    const std::string name = text.substr(0, text.find('('));
    const std::string args = ArgsOf(text);
    SplitPart(GetTknCommand, "the command's name", text, text.size() + 1, name);
    SplitPart(GetTknArgs, "the argument text", text, text.size() + 1, args);
    for (size_t size : {size_t(0), name.size() / 2, args.size() / 2})
        SplitPart(GetTknCommand, "a name cut short", text, size, name);
    for (size_t size : {size_t(0), args.size() / 2})
        SplitPart(GetTknArgs, "an argument text cut short", text, size, args);
    return args;
}

void CheckRead(const ParameterReader& reader, ParmRead read, const std::string& before, const std::string& after,
               const std::string& value)
{
    const std::string who = std::string(reader.name) + ": ";
    Require(value.size() <= reader.valueMax, who + "a value holds at most its limit", value);
    if (read != ParmRead::Read) {
        Require(after == before && value.empty(), who + "a parameter not read leaves the arguments and an empty value",
                "before: " + before + "\nafter: " + after);
        return;
    }
    Require(after.size() < before.size() && before.compare(before.size() - after.size(), after.size(), after) == 0,
            who + "a value is taken off the front of the arguments", "before: " + before + "\nafter: " + after);
    std::string taken = before.substr(0, before.size() - after.size());
    if (taken[0] == '"') {
        Require(taken.size() >= 2 && taken.back() == '"', who + "a quoted value is taken with both its quotes", taken);
        taken = taken.substr(1, taken.size() - 2);
    }
    Require(taken.compare(0, value.size(), value) == 0, who + "the value is the front of what was taken",
            "taken: " + taken + "\nvalue: " + value);
}

// The sender's loop: read, then step over the separator unless the text ended.
void ReadParameters(const ParameterReader& reader, const std::string& args)
{
    ExactBlock block(args.size() + 1);
    block.put(args);
    char* cursor = block.chars();
    for (int parameter = 0; parameter < kReads; ++parameter) {
        const std::string before = cursor;
        ExactBlock value(reader.valueMax + 1);
        ParmRead read = reader.read(cursor, value.chars());
        CheckRead(reader, read, before, block.text("the argument text").substr(cursor - block.chars()),
                  value.text("the value"));
        if (read == ParmRead::Bad)
            return;
        // Every later read of an ended text is this one again.
        if (*cursor == '\0')
            return;
        ++cursor;
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string args = SplitArgs(Stripped(InputText(data, size)));
    for (const ParameterReader* reader : {&kTracewellReader, &kTokenscribeReader})
        ReadParameters(*reader, args);
    return 0;
}
