#include "declaration_parser.h"

#include <set>
#include <stdexcept>

namespace pascal_units {

namespace {
const std::set<std::string> kQualifiers = {"const", "volatile", "FAR", "NEAR"};
const std::set<std::string> kStdcall = {"WINAPI", "CALLBACK", "APIENTRY", "__stdcall"};

// What a declaration names before its declarators: a type name, or a
// struct's members.
struct BaseType
{
    std::string name;
    bool record = false;
    std::vector<Member> members;
};

struct Declarator
{
    std::string name;
    int pointers = 0;
    std::string arrayLength;
    bool function = false;
    bool stdcall = false;
    std::vector<Parameter> parameters;
};

class Parser
{
public:
    explicit Parser(const Tokens& tokens) : m_tokens(tokens) {}

    Declarations Parse()
    {
        while (m_at < m_tokens.size()) {
            const Token& token = m_tokens[m_at];
            if (token.kind == Token::Kind::Define)
                Constant();
            else if (token.kind == Token::Kind::PackOne || token.kind == Token::Kind::PackEnd)
                Pack(token.kind == Token::Kind::PackOne);
            else if (token.IsIdentifier("typedef"))
                Typedef();
            else if (token.IsIdentifier("enum"))
                Enumeration();
            else if (token.IsIdentifier("_Static_assert"))
                StaticAssert();
            else
                Fail("no Pascal form for the declaration");
        }
        if (!m_packed.empty())
            throw std::runtime_error("#pragma pack(push, 1) without its pop");
        return m_out;
    }

private:
    [[noreturn]] void Fail(const std::string& message) const
    {
        throw std::runtime_error(message + " at: " + Spell(m_tokens, m_at, 12));
    }

    const Token& Peek(size_t ahead = 0) const
    {
        static const Token kEnd = {Token::Kind::Punctuation, "<end>"};
        return m_at + ahead < m_tokens.size() ? m_tokens[m_at + ahead] : kEnd;
    }

    const Token& Next()
    {
        const Token& token = Peek();
        if (m_at >= m_tokens.size())
            Fail("unexpected end");
        ++m_at;
        return token;
    }

    void Expect(const std::string& punctuation)
    {
        if (!Peek().IsPunctuation(punctuation))
            Fail("'" + punctuation + "' expected");
        ++m_at;
    }

    bool Accept(const std::string& punctuation)
    {
        if (!Peek().IsPunctuation(punctuation))
            return false;
        ++m_at;
        return true;
    }

    std::string Identifier()
    {
        if (Peek().kind != Token::Kind::Identifier)
            Fail("a name expected");
        return Next().text;
    }

    void Constant()
    {
        Declaration constant;
        constant.name = Next().text;
        while (Peek().kind != Token::Kind::DefineEnd)
            constant.value.push_back(Next());
        ++m_at;
        m_out.push_back(constant);
    }

    void Pack(bool one)
    {
        ++m_at;
        if (one)
            m_packed.push_back(true);
        else if (m_packed.empty())
            Fail("#pragma pack(pop) without its push");
        else
            m_packed.pop_back();
    }

    void StaticAssert()
    {
        ++m_at;
        Expect("(");
        for (int depth = 1; depth > 0;) {
            const Token& token = Next();
            depth += token.IsPunctuation("(") ? 1 : token.IsPunctuation(")") ? -1 : 0;
        }
        Expect(";");
    }

    void SkipQualifiers()
    {
        while (Peek().kind == Token::Kind::Identifier && kQualifiers.count(Peek().text))
            ++m_at;
    }

    BaseType Base()
    {
        BaseType base;
        SkipQualifiers();
        if (Peek().IsIdentifier("struct") || Peek().IsIdentifier("union")) {
            if (Next().text == "union")
                Fail("a union only inside a struct has a Pascal form");
            std::string tag = Peek().kind == Token::Kind::Identifier ? Next().text : "";
            if (Accept("{")) {
                base.record = true;
                base.members = Members();
            } else if (tag.empty()) {
                Fail("a struct without its name or members");
            } else {
                base.name = "struct " + tag;
            }
        } else if (Peek().IsIdentifier("enum")) {
            ++m_at;
            if (Peek().kind == Token::Kind::Identifier)
                ++m_at;
            Expect("{");
            Enumerators();
            base.name = "int";
        } else if (Peek().IsIdentifier("unsigned") || Peek().IsIdentifier("signed")) {
            base.name = Next().text;
            if (Peek().IsIdentifier("int") || Peek().IsIdentifier("short") || Peek().IsIdentifier("char") ||
                Peek().IsIdentifier("long"))
                base.name += " " + Next().text;
        } else {
            base.name = Identifier();
        }
        SkipQualifiers();
        return base;
    }

    Declarator Declare(bool nameless)
    {
        Declarator declarator;
        for (;;) {
            if (Accept("*"))
                ++declarator.pointers;
            else if (Peek().kind == Token::Kind::Identifier && kQualifiers.count(Peek().text))
                ++m_at;
            else
                break;
        }
        if (Peek().IsPunctuation("(") && Peek(1).kind == Token::Kind::Identifier && kStdcall.count(Peek(1).text)) {
            m_at += 2;
            declarator.function = true;
            declarator.stdcall = true;
            declarator.name = Identifier();
            Expect(")");
            Expect("(");
            declarator.parameters = Parameters();
        } else if (Peek().kind == Token::Kind::Identifier) {
            declarator.name = Next().text;
        } else if (!nameless) {
            Fail("a name expected");
        }
        if (Accept("[")) {
            const Token& length = Next();
            if (length.kind != Token::Kind::Number && length.kind != Token::Kind::Identifier)
                Fail("an array length must be a number or a constant");
            declarator.arrayLength = length.text;
            Expect("]");
        }
        return declarator;
    }

    std::vector<Parameter> Parameters()
    {
        std::vector<Parameter> parameters;
        if (Peek().IsIdentifier("void") && Peek(1).IsPunctuation(")")) {
            m_at += 2;
            return parameters;
        }
        do {
            BaseType base = Base();
            Declarator declarator = Declare(true);
            if (base.record || declarator.function || !declarator.arrayLength.empty())
                Fail("no Pascal form for the parameter");
            parameters.push_back({declarator.name, {base.name, declarator.pointers}});
        } while (Accept(","));
        Expect(")");
        return parameters;
    }

    std::vector<Member> Members()
    {
        std::vector<Member> members;
        while (!Accept("}")) {
            if ((Peek().IsIdentifier("union") || Peek().IsIdentifier("struct")) && Peek(1).IsPunctuation("{")) {
                Member nested;
                nested.kind = Next().text == "union" ? Member::Kind::Union : Member::Kind::Struct;
                ++m_at;
                nested.members = Members();
                if (Peek().kind == Token::Kind::Identifier)
                    nested.name = Next().text;
                Expect(";");
                members.push_back(nested);
                continue;
            }
            BaseType base = Base();
            if (base.record)
                Fail("a struct inside a struct needs no name of its own");
            do {
                Declarator declarator = Declare(false);
                if (declarator.function)
                    Fail("no Pascal form for a function inside a struct");
                Member field;
                field.name = declarator.name;
                field.type = {base.name, declarator.pointers};
                field.arrayLength = declarator.arrayLength;
                members.push_back(field);
            } while (Accept(","));
            Expect(";");
        }
        return members;
    }

    void Enumerators()
    {
        long long value = -1;
        while (!Accept("}")) {
            Declaration constant;
            constant.name = Identifier();
            if (Accept("=")) {
                bool negative = Accept("-");
                if (Peek().kind != Token::Kind::Number)
                    Fail("an enumerator's value must be a number");
                value = CIntegerValue(Next().text) * (negative ? -1 : 1);
            } else {
                ++value;
            }
            if (value < 0)
                constant.value.push_back({Token::Kind::Punctuation, "-"});
            constant.value.push_back({Token::Kind::Number, std::to_string(value < 0 ? -value : value)});
            m_out.push_back(constant);
            if (!Accept(",") && !Peek().IsPunctuation("}"))
                Fail("',' or '}' expected");
        }
    }

    void Enumeration()
    {
        ++m_at;
        if (Peek().kind == Token::Kind::Identifier)
            ++m_at;
        Expect("{");
        Enumerators();
        Expect(";");
    }

    void Typedef()
    {
        ++m_at;
        BaseType base = Base();
        std::string recordName;
        do {
            Declarator declarator = Declare(false);
            Declaration declaration;
            declaration.name = declarator.name;
            if (!declarator.arrayLength.empty())
                Fail("no Pascal form for an array type");
            if (declarator.function) {
                if (base.record)
                    Fail("a struct as a function's result");
                declaration.kind = Declaration::Kind::FunctionType;
                declaration.type = {base.name, declarator.pointers};
                declaration.parameters = declarator.parameters;
                declaration.stdcall = declarator.stdcall;
            } else if (base.record && recordName.empty()) {
                if (declarator.pointers > 0)
                    Fail("a struct's first name must be the struct itself");
                declaration.kind = Declaration::Kind::Record;
                declaration.packed = !m_packed.empty();
                declaration.members = base.members;
                recordName = declarator.name;
            } else {
                declaration.kind = Declaration::Kind::Alias;
                declaration.type = {base.record ? recordName : base.name, declarator.pointers};
            }
            m_out.push_back(declaration);
        } while (Accept(","));
        Expect(";");
    }

    const Tokens& m_tokens;
    size_t m_at = 0;
    std::vector<bool> m_packed;
    Declarations m_out;
};
}

long long CIntegerValue(const std::string& literal)
{
    size_t digits = literal.find_first_of("uUlL");
    std::string number = literal.substr(0, digits);
    if (digits != std::string::npos && literal.find_first_not_of("uUlL", digits) != std::string::npos)
        throw std::runtime_error("not an integer: " + literal);
    bool hexadecimal = number.size() > 2 && (number.compare(0, 2, "0x") == 0 || number.compare(0, 2, "0X") == 0);
    if (!hexadecimal && number.size() > 1 && number[0] == '0')
        throw std::runtime_error("an octal number has no Pascal form here: " + literal);
    size_t used = 0;
    long long value = std::stoll(number, &used, hexadecimal ? 16 : 10);
    if (used != number.size())
        throw std::runtime_error("not an integer: " + literal);
    return value;
}

Declarations ParseDeclarations(const Tokens& tokens)
{
    return Parser(tokens).Parse();
}

}
