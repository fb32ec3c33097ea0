// autoscribe's translator under libFuzzer, for each of the five target
// environments and on both ways a command reaches it: inserted, as the
// command inserter's 8-bit text; recorded, as 16-bit text through the
// recorded-text encoding into a recorded command's buffer, then translated
// as the replay at Stop does. For the recorded text a byte from 0xF8 up and
// the byte after it make one 16-bit character (so 0xFB 0x41 is the special
// character 0xFB41); every other byte is a character of its own.
// Beyond the sanitizers: the statement fits its buffer (a heap block of
// exactly the documented size), a command that is not typed leaves that
// buffer unwritten, and an encoded text fits a recorded command and keeps
// one mark for each special character.
#include "fuzz_checks.h"

#include "inserters/autoscribe/recorded_text.h"
#include "inserters/autoscribe/target_environments.h"
#include "inserters/autoscribe/translator.h"
#include "tests/inserters/autoscribe/fake_command_library.h"
#include "tests/inserters/autoscribe/string_copies.h"

#include <map>
#include <string>
#include <vector>

namespace {
using WideText = std::basic_string<WCHAR>;

constexpr uint8_t kFirstPairByte = 0xF8;

WideText RecordedWide(const uint8_t* data, size_t size)
{
    WideText text;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] >= kFirstPairByte && i + 1 < size) {
            text += static_cast<WCHAR>(data[i] << 8 | data[i + 1]);
            ++i;
        } else if (data[i] == 0) {
            break;
        } else {
            text += data[i];
        }
    }
    return text;
}

bool IsSpecial(WCHAR c)
{
    int page = c >> 8;
    return page == 0xFB || page == 0xFC || page == 0xFD;
}

void Translate(const char* text, const TargetEnvironment& target, bool replaying)
{
    ExactBlock statement(kStatementLimit + 1);
    const FakeTranslatorSeam seam;
    int typed = TranslateCommand(statement.chars(), text, target.statement.quote, target, replaying, seam);
    Require(typed == 0 || typed == 1, "the translator answers 1 or 0");
    if (typed == 0)
        Require(statement.untouched(), "a command that is not typed writes no statement");
    else
        statement.text("the statement");
}

// The marks "~~<value>~~" of an encoded text whose own text held no '~':
// one for each special character, with a value of its own whose low byte is
// that character's, and between them the plain characters.
void CheckMarks(const WideText& recorded, const std::string& encoded)
{
    std::string plain;
    std::vector<WCHAR> specials;
    for (WCHAR c : recorded) {
        if (c == '~')
            return;
        if (IsSpecial(c))
            specials.push_back(c);
        else
            plain += c <= 0xFF ? static_cast<char>(c) : '?';
    }
    std::map<int, WCHAR> marked;
    std::string between;
    size_t mark = 0;
    for (size_t i = 0; i < encoded.size();) {
        if (encoded.compare(i, 2, "~~") != 0) {
            between += encoded[i++];
            continue;
        }
        size_t close = encoded.find("~~", i + 2);
        Require(close != std::string::npos && close > i + 2 &&
                    encoded.find_first_not_of("0123456789", i + 2) == close,
                "a mark is closed and holds its value", encoded);
        int value = std::stoi(encoded.substr(i + 2, close - i - 2));
        Require(mark < specials.size() && value % 256 == (specials[mark] & 0xFF) &&
                    marked.emplace(value, specials[mark]).first->second == specials[mark],
                "each special character has a mark of its own", encoded);
        ++mark;
        i = close + 2;
    }
    Require(mark == specials.size() && between == plain, "the encoding keeps every character in its place", encoded);
}

void Record(const WideText& recorded)
{
    std::string encoded;
    if (!EncodeRecordedText(recorded.c_str(), NarrowCopy, &encoded))
        return;
    Require(encoded.size() <= kRecordedTextLimit, "an encoded text holds at most its limit");
    CheckMarks(recorded, encoded);
    ExactBlock command(kRecordedTextLimit + 1);
    command.put(encoded);
    for (const TargetEnvironment& target : kTargetEnvironments)
        Translate(command.chars(), target, true);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExactBlock inserted(size + 1);
    inserted.put(InputText(data, size));
    for (const TargetEnvironment& target : kTargetEnvironments)
        Translate(inserted.chars(), target, false);
    Record(RecordedWide(data, size));
    return 0;
}
