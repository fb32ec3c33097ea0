// VO7DDE's returned-text and timeout readers under libFuzzer. The input's
// first byte less one is the size of the message buffer (1 to 256 bytes, a
// heap block of exactly that size); the bytes after it up to a zero are the
// item's name, the rest the datum a server returned. The message is built
// as a request's is: the item, "\nReturned:\n", then the datum's text. The
// whole input, up to its first zero, is also read as a typed timeout.
// Beyond the sanitizers: each part keeps what came before it and adds as
// much of itself as fits, the datum's text only up to its first zero, with
// "..." where text was cut and nowhere else; a timeout is its digits' value,
// and the longest one for more.
#include "fuzz_checks.h"

#include "samples/vo7dde/returned_text.h"
#include "samples/vo7dde/timeout_text.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
const char kCutMark[] = "...";

void CheckAppended(const std::string& before, size_t length, const ExactBlock& out, const std::string& what)
{
    std::string text = out.text(what);
    Require(length == text.size(), what + ": the new length is returned");
    Require(text.compare(0, before.size(), before) == 0, what + ": the text before stays");
}

void AppendPlain(ExactBlock& out, const std::string& text)
{
    const std::string before = out.text("the message");
    size_t length = AppendText(out.chars(), out.size(), text.c_str());
    CheckAppended(before, length, out, "a text");
    size_t space = out.size() - 1 - before.size();
    Require(out.text("the message") == before + text.substr(0, std::min(text.size(), space)),
            "a text is appended as far as it fits");
}

void AppendDatum(ExactBlock& out, const std::string& datum)
{
    const std::string before = out.text("the message");
    ExactBlock bytes(datum.size());
    std::memcpy(bytes.chars(), datum.data(), datum.size());
    size_t length =
        AppendReturnedBytes(out.chars(), out.size(), reinterpret_cast<const BYTE*>(bytes.chars()), datum.size());
    CheckAppended(before, length, out, "a datum");

    const std::string shown = out.text("the message").substr(before.size());
    const std::string text = datum.substr(0, datum.find('\0'));
    const size_t space = out.size() - 1 - before.size();
    const size_t mark = sizeof kCutMark - 1;
    if (text.size() < space || (text.size() == space && datum.size() == space)) {
        Require(shown == text, "a datum's text that fits is shown whole, without a cut mark", shown);
    } else if (text.size() > space) {
        std::string cut = space >= mark ? text.substr(0, space - mark) + kCutMark : text.substr(0, space);
        Require(shown == cut, "a datum's text cut to fit ends in the cut mark where there is room", shown);
    }
}

void ReadTimeout(const std::string& typed)
{
    ExactBlock text(typed.size() + 1);
    text.put(typed);
    DWORD timeout = ParseTimeout(text.chars());
    size_t start = typed.find_first_not_of(" \t");
    std::string digits = start == std::string::npos ? "" : typed.substr(start);
    digits = digits.substr(0, digits.find_first_not_of("0123456789"));
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    const std::string longest = std::to_string(LONGEST_TIMEOUT);
    bool tooLong = digits.size() > longest.size() || (digits.size() == longest.size() && digits > longest);
    DWORD expected = tooLong ? LONGEST_TIMEOUT : static_cast<DWORD>(digits.empty() ? 0 : std::stoull(digits));
    Require(timeout == expected, "a timeout is its digits' value, and the longest one for more",
            typed + " gave " + std::to_string(timeout));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    ReadTimeout(InputText(data, size));
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t nameEnd = std::min(rest.find('\0'), rest.size());
    ExactBlock message(size_t(data[0]) + 1);
    message.chars()[0] = '\0';
    AppendPlain(message, rest.substr(0, nameEnd));
    AppendPlain(message, "\nReturned:\n");
    AppendDatum(message, nameEnd < rest.size() ? rest.substr(nameEnd + 1) : "");
    return 0;
}
