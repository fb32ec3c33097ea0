/*
 * Scans C or Pascal source once from front to back, gathering string literals and counting
 * comments. One Reader carries position and result through the language's loop; each helper starts
 * on a token's opening and moves the position beyond what it consumed. The first fault ends the
 * scan, so the result then covers only what came before it.
 */
#include "source_literals.h"

#include <cctype>

namespace {

struct Reader
{
    // Borrowed, so the source must outlive the reader.
    const std::string& s;
    size_t i = 0;
    SourceLiterals result;

    // The comparison is clipped at the end of the source, so a marker cut off there does not
    // match.
    bool at(const char* text) const { return s.compare(i, std::char_traits<char>::length(text), text) == 0; }
    bool failed() const { return !result.fault.empty(); }
    void fail(const std::string& fault)
    {
        if (result.fault.empty())
            result.fault = fault + " at byte " + std::to_string(i);
    }

    // A comment from its opening at i to its end.
    void skipComment(size_t openLength, const char* end)
    {
        size_t found = s.find(end, i + openLength);
        if (found == std::string::npos) {
            // Reported before i moves, so the offset named is the comment's opening.
            fail("a comment left open");
            i = s.size();
            return;
        }
        i = found + std::char_traits<char>::length(end);
        result.comments++;
    }
    void skipLineComment()
    {
        // The line feed itself stays unread; a comment ended by the end of the source still
        // counts.
        size_t end = s.find('\n', i);
        i = end == std::string::npos ? s.size() : end;
        result.comments++;
    }
};

int HexValue(char c)
{
    // Holds for hex digits only: 'F' gives 'f' - 'a' + 10 = 15.
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

bool IsLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

// One escape after a backslash at r.i; its character goes to text.
void ReadCEscape(Reader& r, std::string& text)
{
    char e = r.s[r.i];
    // Pairs of escape letter and resulting character, hence the step of two.
    static const char kSimple[] = "\\\\\"\"''??a\ab\bf\fn\nr\rt\tv\v";
    for (size_t k = 0; kSimple[k] != '\0'; k += 2) {
        if (kSimple[k] == e) {
            text += kSimple[k + 1];
            r.i++;
            return;
        }
    }
    // At most three octal digits belong to the escape: \1012 is 'A' followed by a plain '2'.
    if (e >= '0' && e <= '7') {
        int value = 0;
        for (int digits = 0; digits < 3 && r.i < r.s.size() && r.s[r.i] >= '0' && r.s[r.i] <= '7'; ++digits)
            value = value * 8 + (r.s[r.i++] - '0');
        text += static_cast<char>(value);
        return;
    }
    if (e == 'x' && r.i + 1 < r.s.size() && std::isxdigit(static_cast<unsigned char>(r.s[r.i + 1]))) {
        r.i++;
        int value = 0;
        // Hex digits have no such limit; the mask keeps the low byte and stops value overflowing,
        // so \x141 ends as 0x41.
        while (r.i < r.s.size() && std::isxdigit(static_cast<unsigned char>(r.s[r.i])))
            value = (value * 16 + HexValue(r.s[r.i++])) & 0xFF;
        text += static_cast<char>(value);
        return;
    }
    // An \x with no hex digit after it also ends here.
    r.fail(std::string("an unknown escape \\") + e);
}

// A C literal from its opening quote at r.i; a string's text is kept.
void ReadCQuoted(Reader& r)
{
    const char quote = r.s[r.i++];
    std::string text;
    while (!r.failed()) {
        if (r.i >= r.s.size())
            return r.fail("a literal left open");
        char c = r.s[r.i];
        if (c == quote) {
            r.i++;
            break;
        }
        if (IsLineBreak(c))
            return r.fail("a line break inside a literal");
        if (c == '\\') {
            r.i++;
            if (r.i >= r.s.size())
                return r.fail("a literal left open");
            ReadCEscape(r, text);
            continue;
        }
        text += c;
        r.i++;
    }
    // Character literals are scanned too, so that '"' opens no string, but their text is dropped.
    if (quote == '"' && !r.failed())
        r.result.literals.push_back(text);
}

void ReadC(Reader& r)
{
    while (r.i < r.s.size() && !r.failed()) {
        if (r.at("//"))
            r.skipLineComment();
        else if (r.at("/*"))
            r.skipComment(2, "*/");
        else if (r.s[r.i] == '"' || r.s[r.i] == '\'')
            ReadCQuoted(r);
        else
            r.i++;
    }
}

void ReadPascalString(Reader& r)
{
    r.i++;
    std::string text;
    for (;;) {
        if (r.i >= r.s.size())
            return r.fail("a literal left open");
        char c = r.s[r.i];
        if (c == '\'') {
            // A doubled apostrophe is text, a single one closes: '''' yields one apostrophe, '' an
            // empty literal.
            if (r.i + 1 < r.s.size() && r.s[r.i + 1] == '\'') {
                text += '\'';
                r.i += 2;
                continue;
            }
            r.i++;
            break;
        }
        if (IsLineBreak(c))
            return r.fail("a line break inside a literal");
        text += c;
        r.i++;
    }
    r.result.literals.push_back(text);
}

// Comments do not nest: the first closing mark of the same kind ends one.
void ReadPascal(Reader& r)
{
    while (r.i < r.s.size() && !r.failed()) {
        if (r.at("//"))
            r.skipLineComment();
        else if (r.at("{"))
            r.skipComment(1, "}");
        else if (r.at("(*"))
            r.skipComment(2, "*)");
        else if (r.s[r.i] == '\'')
            ReadPascalString(r);
        else
            r.i++;
    }
}

}

SourceLiterals ReadSourceLiterals(const std::string& source, SourceLanguage language)
{
    Reader reader{source, 0, {}};
    if (language == SourceLanguage::C)
        ReadC(reader);
    else
        ReadPascal(reader);
    return reader.result;
}
