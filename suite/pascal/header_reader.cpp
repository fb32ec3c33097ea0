#include "header_reader.h"

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace pascal_units {

namespace {
struct Macro
{
    std::vector<std::string> parameters;
    Tokens body;
};

// The text with its continued lines joined and its comments blanked;
// a block comment keeps its line ends, so the lines stay where they were.
std::string WithoutComments(const std::string& source)
{
    std::string text;
    for (size_t at = 0; at < source.size(); ++at) {
        if (source[at] == '\\' && source.compare(at + 1, 1, "\n") == 0)
            ++at;
        else if (source[at] == '\\' && source.compare(at + 1, 2, "\r\n") == 0)
            at += 2;
        else
            text += source[at];
    }
    std::string out;
    for (size_t at = 0; at < text.size(); ++at) {
        char c = text[at];
        if (c == '"' || c == '\'') {
            size_t end = at + 1;
            while (end < text.size() && text[end] != c && text[end] != '\n')
                end += text[end] == '\\' ? 2 : 1;
            out += text.substr(at, end + 1 - at);
            at = end;
        } else if (text.compare(at, 2, "/*") == 0) {
            size_t end = text.find("*/", at + 2);
            if (end == std::string::npos)
                throw std::runtime_error("unterminated comment");
            for (size_t inner = at; inner < end; ++inner)
                if (text[inner] == '\n')
                    out += '\n';
            out += ' ';
            at = end + 1;
        } else if (text.compare(at, 2, "//") == 0) {
            at = text.find('\n', at);
            if (at == std::string::npos)
                break;
            out += '\n';
        } else {
            out += c;
        }
    }
    return out;
}

class Reader
{
public:
    explicit Reader(const HeaderFiles& files) : m_files(files) {}

    Tokens Read(const std::string& name)
    {
        ReadFile(name);
        return Expand(m_out, {});
    }

private:
    bool Active() const
    {
        for (bool condition : m_conditions)
            if (!condition)
                return false;
        return true;
    }

    void ReadFile(const std::string& name)
    {
        if (!m_included.insert(name).second)
            return;
        std::optional<std::string> source = m_files(name);
        if (!source)
            throw std::runtime_error(name + ": not found");
        size_t depth = m_conditions.size();
        std::istringstream lines(WithoutComments(*source));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            try {
                size_t first = line.find_first_not_of(" \t\r");
                if (first != std::string::npos && line[first] == '#')
                    Directive(line.substr(first + 1));
                else if (Active())
                    for (Token& token : Tokenize(line))
                        m_out.push_back(std::move(token));
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(name + ":" + std::to_string(number) + ": " + error.what());
            }
        }
        if (m_conditions.size() != depth)
            throw std::runtime_error(name + ": #if without #endif");
    }

    void Directive(const std::string& line)
    {
        Tokens words = Tokenize(line);
        std::string word = words.empty() ? "" : words[0].text;
        if (word == "ifdef" || word == "ifndef") {
            bool defined = words.size() > 1 && m_defined.count(words[1].text) > 0;
            m_conditions.push_back(defined == (word == "ifdef"));
        } else if (word == "else" || word == "endif") {
            if (m_conditions.empty())
                throw std::runtime_error("#" + word + " without #if");
            if (word == "else")
                m_conditions.back() = !m_conditions.back();
            else
                m_conditions.pop_back();
        } else if (word == "if" || word == "elif") {
            throw std::runtime_error("#" + word + " cannot be decided here; use #ifdef or #ifndef");
        } else if (!Active()) {
            return;
        } else if (word == "define") {
            Define(line.substr(line.find("define") + 6), words);
        } else if (word == "include") {
            if (words.size() > 1 && words[1].kind == Token::Kind::String)
                ReadFile(words[1].text.substr(1, words[1].text.size() - 2));
        } else if (word == "pragma") {
            Pragma(words);
        } else {
            throw std::runtime_error("#" + line + ": no Pascal form");
        }
    }

    void Define(const std::string& rest, const Tokens& words)
    {
        if (words.size() < 2 || words[1].kind != Token::Kind::Identifier)
            throw std::runtime_error("#define without a name");
        const std::string& name = words[1].text;
        m_defined.insert(name);
        size_t after = rest.find(name) + name.size();
        if (rest.compare(after, 1, "(") == 0) {
            Macro macro;
            size_t at = 3;
            for (; at < words.size() && !words[at].IsPunctuation(")"); ++at)
                if (words[at].kind == Token::Kind::Identifier)
                    macro.parameters.push_back(words[at].text);
            if (at == words.size())
                throw std::runtime_error("#define " + name + "( without its ')'");
            macro.body.assign(words.begin() + static_cast<long>(at + 1), words.end());
            m_macros[name] = macro;
        } else if (words.size() > 2) {
            m_out.push_back({Token::Kind::Define, name});
            m_out.insert(m_out.end(), words.begin() + 2, words.end());
            m_out.push_back({Token::Kind::DefineEnd, name});
        }
    }

    void Pragma(const Tokens& words)
    {
        std::string what = Spell(words, 1, words.size());
        if (what == "pack ( push , 1 )")
            m_out.push_back({Token::Kind::PackOne, ""});
        else if (what == "pack ( pop )")
            m_out.push_back({Token::Kind::PackEnd, ""});
        else if (what != "once")
            throw std::runtime_error("#pragma " + what + ": no Pascal form");
    }

    // The arguments of the invocation whose '(' is at open; at ends past its ')'.
    static std::vector<Tokens> Arguments(const Tokens& in, size_t open, size_t& at)
    {
        std::vector<Tokens> arguments(1);
        int depth = 0;
        for (at = open + 1; at < in.size(); ++at) {
            const Token& token = in[at];
            if (token.IsPunctuation(")") && depth == 0) {
                ++at;
                return arguments;
            }
            if (token.IsPunctuation("("))
                ++depth;
            else if (token.IsPunctuation(")"))
                --depth;
            if (token.IsPunctuation(",") && depth == 0)
                arguments.emplace_back();
            else
                arguments.back().push_back(token);
        }
        throw std::runtime_error("macro invocation without its ')'");
    }

    Tokens Substitute(const Macro& macro, const std::vector<Tokens>& arguments) const
    {
        Tokens replaced;
        for (const Token& token : macro.body) {
            size_t index = 0;
            while (index < macro.parameters.size() && !token.IsIdentifier(macro.parameters[index]))
                ++index;
            if (index < macro.parameters.size() && index < arguments.size())
                replaced.insert(replaced.end(), arguments[index].begin(), arguments[index].end());
            else
                replaced.push_back(token);
        }
        Tokens pasted;
        for (size_t at = 0; at < replaced.size(); ++at) {
            if (replaced[at].IsPunctuation("##") && !pasted.empty() && at + 1 < replaced.size()) {
                pasted.back().text += replaced[++at].text;
                pasted.back().kind = Token::Kind::Identifier;
            } else {
                pasted.push_back(replaced[at]);
            }
        }
        return pasted;
    }

    Tokens Expand(const Tokens& in, const std::set<std::string>& expanding) const
    {
        Tokens out;
        for (size_t at = 0; at < in.size();) {
            const Token& token = in[at];
            auto macro = m_macros.find(token.text);
            if (token.kind != Token::Kind::Identifier || macro == m_macros.end() || expanding.count(token.text) ||
                at + 1 >= in.size() || !in[at + 1].IsPunctuation("(")) {
                out.push_back(token);
                ++at;
                continue;
            }
            std::vector<Tokens> arguments = Arguments(in, at + 1, at);
            std::set<std::string> inner = expanding;
            inner.insert(macro->first);
            for (Token& expanded : Expand(Substitute(macro->second, arguments), inner))
                out.push_back(std::move(expanded));
        }
        return out;
    }

    const HeaderFiles& m_files;
    std::set<std::string> m_included;
    std::set<std::string> m_defined = {"_WIN32"};
    std::map<std::string, Macro> m_macros;
    std::vector<bool> m_conditions;
    Tokens m_out;
};
}

Tokens ReadHeader(const HeaderFiles& files, const std::string& name)
{
    return Reader(files).Read(name);
}

}
