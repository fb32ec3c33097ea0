// Writes the parser fuzz targets' seed corpora from the string literals of
// the tests that cover each parser: the command texts, fragments, names and
// returned data the tests use, shaped as each target reads its input.
//   write_parser_seeds <folder> <corpus> <test source>... [-- <corpus> <test source>...]...
// writes <folder>/<corpus>/<n> for each corpus.
#include "extensions/tagsmith/tpc_fragment.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

using Bytes = std::string;
// A literal's code units; a narrow literal's are its bytes.
using Units = std::vector<uint32_t>;

bool IsIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

int DigitValue(char c, int base)
{
    int value = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                                                : base;
    return value < base ? value : -1;
}

// The C++ string literals of a source, adjacent ones joined, escapes undone.
class LiteralReader
{
public:
    explicit LiteralReader(std::string source) : m_s(std::move(source)) {}

    std::vector<Units> literals()
    {
        std::vector<Units> found;
        bool joining = false;
        while (m_i < m_s.size()) {
            if (skipBlankOrComment())
                continue;
            Units units;
            if (readString(units)) {
                if (joining)
                    found.back().insert(found.back().end(), units.begin(), units.end());
                else
                    found.push_back(units);
                joining = true;
                continue;
            }
            joining = false;
            skipToken();
        }
        return found;
    }

private:
    bool at(const char* text) const { return m_s.compare(m_i, std::char_traits<char>::length(text), text) == 0; }

    bool skipBlankOrComment()
    {
        if (std::isspace(static_cast<unsigned char>(m_s[m_i]))) {
            ++m_i;
            return true;
        }
        if (at("//") || (m_s[m_i] == '#' && (m_i == 0 || m_s[m_i - 1] == '\n'))) {
            size_t end = m_s.find('\n', m_i);
            m_i = end == std::string::npos ? m_s.size() : end;
            return true;
        }
        if (at("/*")) {
            size_t end = m_s.find("*/", m_i + 2);
            m_i = end == std::string::npos ? m_s.size() : end + 2;
            return true;
        }
        return false;
    }

    // A character literal, a word or one other character.
    void skipToken()
    {
        if (m_s[m_i] == '\'') {
            Units ignored;
            readQuoted('\'', ignored);
        } else if (IsIdentifierChar(m_s[m_i])) {
            while (m_i < m_s.size() && IsIdentifierChar(m_s[m_i]))
                ++m_i;
        } else {
            ++m_i;
        }
    }

    // A string literal with its prefix (u8, u, U, L, and R for a raw one).
    bool readString(Units& units)
    {
        size_t start = m_i;
        while (m_i < m_s.size() && std::isalnum(static_cast<unsigned char>(m_s[m_i])) && m_i - start < 3)
            ++m_i;
        std::string prefix = m_s.substr(start, m_i - start);
        bool known = prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L" ||
                     prefix == "R" || prefix == "u8R" || prefix == "uR" || prefix == "UR" || prefix == "LR";
        if (!known || m_i >= m_s.size() || m_s[m_i] != '"') {
            m_i = start;
            return false;
        }
        if (!prefix.empty() && prefix.back() == 'R')
            readRaw(units);
        else
            readQuoted('"', units);
        return true;
    }

    void readRaw(Units& units)
    {
        size_t open = m_s.find('(', m_i);
        std::string close = ")" + m_s.substr(m_i + 1, open - m_i - 1) + "\"";
        size_t end = m_s.find(close, open);
        for (size_t k = open + 1; k < end && k < m_s.size(); ++k)
            units.push_back(static_cast<unsigned char>(m_s[k]));
        m_i = end == std::string::npos ? m_s.size() : end + close.size();
    }

    void readQuoted(char quote, Units& units)
    {
        ++m_i;
        while (m_i < m_s.size() && m_s[m_i] != quote) {
            char c = m_s[m_i++];
            if (c != '\\' || m_i >= m_s.size()) {
                units.push_back(static_cast<unsigned char>(c));
                continue;
            }
            units.push_back(escape());
        }
        ++m_i;
    }

    uint32_t escape()
    {
        char e = m_s[m_i++];
        const char* simple = "n\nt\tr\ra\ab\bf\fv\v";
        for (const char* p = simple; *p != '\0'; p += 2)
            if (*p == e)
                return static_cast<unsigned char>(p[1]);
        int base = e == 'x' ? 16 : e == 'u' || e == 'U' ? 16 : DigitValue(e, 8) >= 0 ? 8 : 0;
        if (base == 0)
            return static_cast<unsigned char>(e);
        size_t most = e == 'u' ? 4 : e == 'U' ? 8 : base == 8 ? 2 : std::string::npos;
        uint32_t value = base == 8 ? static_cast<uint32_t>(DigitValue(e, 8)) : 0;
        for (size_t digits = 0; digits < most && m_i < m_s.size() && DigitValue(m_s[m_i], base) >= 0; ++digits)
            value = value * base + static_cast<uint32_t>(DigitValue(m_s[m_i++], base));
        return value;
    }

    std::string m_s;
    size_t m_i = 0;
};

// Each unit as a byte; a 16-bit one as the recorded-text targets read it
// (its high byte from 0xF8 up, then its low byte), or '?' when it has no such form.
Bytes Narrow(const Units& units)
{
    Bytes bytes;
    for (uint32_t unit : units) {
        if (unit <= 0xFF) {
            bytes += static_cast<char>(unit);
        } else if (unit >= 0xF800 && unit <= 0xFFFF) {
            bytes += static_cast<char>(unit >> 8);
            bytes += static_cast<char>(unit & 0xFF);
        } else {
            bytes += '?';
        }
    }
    return bytes;
}

Bytes Fragment(const Bytes& text)
{
    size_t length = text.size() < kTpcTextMax ? text.size() : kTpcTextMax;
    Bytes fragment(TPCClipDataSize(length), '\0');
    WriteTPCClipData(reinterpret_cast<BYTE*>(&fragment[0]), text.data(), length);
    return fragment;
}

// The shapes of the targets' inputs, made from the tests' literals.
std::vector<Bytes> AsTexts(const std::vector<Bytes>& literals)
{
    return literals;
}

std::vector<Bytes> AsFragments(const std::vector<Bytes>& literals)
{
    std::vector<Bytes> seeds;
    for (const Bytes& text : literals)
        seeds.push_back(Fragment(text));
    return seeds;
}

// The wizard target's input: its option and item-kind bytes, then one text
// a line: a run of consecutive literals for each of some choices of options.
std::vector<Bytes> AsWizardTexts(const std::vector<Bytes>& literals)
{
    const size_t kRun = 16;
    std::vector<Bytes> seeds;
    for (size_t start = 0; start < literals.size(); start += kRun / 2) {
        Bytes lines;
        for (size_t i = start; i < literals.size() && i < start + kRun; ++i)
            lines += literals[i] + "\n";
        for (int options : {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 26, 31})
            seeds.push_back(Bytes(1, static_cast<char>(options)) + static_cast<char>(0xE4) + lines);
    }
    return seeds;
}

// The returned-text target's input: a buffer size, an item's name and a
// datum, from each pair of consecutive literals.
std::vector<Bytes> AsReturnedData(const std::vector<Bytes>& literals)
{
    std::vector<Bytes> seeds;
    for (size_t i = 0; i + 1 < literals.size(); ++i)
        for (unsigned char size : {15, 63, 255})
            seeds.push_back(Bytes(1, static_cast<char>(size)) + literals[i] + '\0' + literals[i + 1]);
    return seeds;
}

struct Corpus
{
    const char* name;
    std::vector<Bytes> (*shape)(const std::vector<Bytes>&);
};

const Corpus kCorpora[] = {
    {"token_text", AsTexts},      {"token_code", AsTexts},        {"autoscribe", AsTexts},
    {"tpc_fragment", AsFragments}, {"wizard_text", AsWizardTexts}, {"returned_text", AsReturnedData},
};

bool WriteCorpus(const fs::path& folder, const Corpus& corpus, const std::vector<std::string>& sources)
{
    std::vector<Bytes> literals;
    for (const std::string& source : sources) {
        std::ifstream file(source, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "write_parser_seeds: cannot read %s\n", source.c_str());
            return false;
        }
        for (const Units& units : LiteralReader(std::string(std::istreambuf_iterator<char>(file), {})).literals())
            literals.push_back(Narrow(units));
    }
    fs::create_directories(folder / corpus.name);
    size_t n = 0;
    for (const Bytes& seed : corpus.shape(literals)) {
        std::ofstream out(folder / corpus.name / std::to_string(n++), std::ios::binary | std::ios::trunc);
        out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
        if (!out) {
            std::fprintf(stderr, "write_parser_seeds: cannot write into %s\n", (folder / corpus.name).c_str());
            return false;
        }
    }
    return true;
}
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: write_parser_seeds <folder> <corpus> <test source>... [-- <corpus> ...]...\n");
        return 2;
    }
    const fs::path folder = argv[1];
    for (int i = 2; i < argc;) {
        const std::string name = argv[i++];
        std::vector<std::string> sources;
        while (i < argc && std::string(argv[i]) != "--")
            sources.push_back(argv[i++]);
        ++i;
        const Corpus* corpus = nullptr;
        for (const Corpus& known : kCorpora)
            if (name == known.name)
                corpus = &known;
        if (corpus == nullptr) {
            std::fprintf(stderr, "write_parser_seeds: no corpus %s\n", name.c_str());
            return 2;
        }
        if (!WriteCorpus(folder, *corpus, sources))
            return 1;
    }
    return 0;
}
