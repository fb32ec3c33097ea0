/*
 * Turns parsed declarations into the text of a Pascal unit. WritePascalUnit creates a UnitWriter,
 * whose Interface walks the declarations in header order and appends constants and types to m_out;
 * PascalTypes supplies the type names and NameSet refuses names that Pascal would take as equal. A
 * writer serves for one Interface call, as the text and the collected names stay in it. Errors are
 * thrown before any unit text is returned.
 */
#include "pascal_unit.h"

#include "declaration_parser.h"
#include "pascal_types.h"
#include "record_fields.h"

#include <cctype>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace pascal_units {

namespace {
// Division becomes div because Pascal's / yields a real number. An operator missing from this
// table makes PascalValue throw.
const std::map<std::string, std::string> kOperators = {
    {"(", "("},   {")", ")"},   {"+", "+"},     {"-", "-"},     {"*", "*"},     {"/", "div"},
    {"%", "mod"}, {"|", "or"},  {"&", "and"},   {"^", "xor"},   {"~", "not"},   {"<<", "shl"},
    {">>", "shr"},
};

// The number as written: a hexadecimal one keeps its digits.
std::string PascalNumber(const std::string& literal)
{
    long long value = CIntegerValue(literal);
    if (literal.size() < 3 || (literal[1] != 'x' && literal[1] != 'X'))
        return std::to_string(value);
    // 0x00ffUL becomes $00FF: the prefix goes and the digits stop at the suffix. Without a suffix
    // find_first_of returns npos, and npos - 2 is still long enough for substr to run to the end.
    std::string digits = literal.substr(2, literal.find_first_of("uUlL") - 2);
    for (char& c : digits)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "$" + digits;
}

std::string PascalText(const std::string& literal)
{
    if (literal[0] != '"')
        throw std::runtime_error("a character constant has no Pascal form here: " + literal);
    std::string text = "'";
    // Runs between the enclosing quotes. "it's" becomes 'it''s', since Pascal doubles an
    // apostrophe. An escaped backslash or quote loses its backslash, because Pascal strings have
    // no such escapes; other escapes throw.
    for (size_t at = 1; at + 1 < literal.size(); ++at) {
        char c = literal[at];
        if (c == '\\') {
            c = literal[++at];
            if (c != '\\' && c != '"' && c != '\'')
                throw std::runtime_error("the escape \\" + std::string(1, c) + " has no Pascal form here");
        }
        text += c == '\'' ? "''" : std::string(1, c);
    }
    return text + "'";
}

// Names are one space in Pascal, whatever their case.
class NameSet
{
public:
    explicit NameSet(std::string where) : m_where(std::move(where)) {}
    // Compares folded names but returns the name as given, so Width after width throws while the
    // output keeps the header's case. The result refers to the argument, which must outlive its
    // use.
    const std::string& Add(const std::string& name)
    {
        if (!m_names.insert(FoldedName(CheckedName(name))).second)
            throw std::runtime_error("the name " + name + " stands twice in " + m_where + " (Pascal ignores case)");
        return name;
    }

private:
    std::string m_where;
    std::set<std::string> m_names;
};

class UnitWriter
{
public:
    UnitWriter(const std::string& unitName, const Declarations& declarations)
        : m_declarations(declarations), m_types(declarations), m_names("unit " + unitName)
    {
    }

    std::string Interface()
    {
        for (const Declaration& declaration : m_declarations) {
            m_names.Add(declaration.name);
            switch (declaration.kind) {
            case Declaration::Kind::Constant:
                Enter("const");
                m_out += "\t" + declaration.name + " = " + PascalValue(declaration.value) + ";\n";
                break;
            case Declaration::Kind::Record:
                Enter("type");
                Record(declaration);
                break;
            case Declaration::Kind::Alias:
                Enter("type");
                m_out += "\t" + declaration.name + " = " + AliasTarget(declaration.type) + ";\n";
                break;
            case Declaration::Kind::FunctionType:
                Enter("type");
                m_out += "\t" + declaration.name + " = " + Procedural(declaration) + ";\n";
                break;
            }
        }
        return m_out;
    }

    // True once a declaration is not a constant, or a constant uses a name that no earlier
    // constant defines. A = 1 with B = A + 1 needs no units; B = WM_USER + 1 does.
    bool NeedsWindowsUnits() const
    {
        std::set<std::string> constants;
        for (const Declaration& declaration : m_declarations) {
            if (declaration.kind != Declaration::Kind::Constant)
                return true;
            for (const Token& token : declaration.value)
                if (token.kind == Token::Kind::Identifier && !constants.count(token.text))
                    return true;
            constants.insert(declaration.name);
        }
        return false;
    }

private:
    // Neighbouring declarations of one sort share a heading; a constant between two types makes a
    // second type section necessary.
    void Enter(const std::string& section)
    {
        if (m_section == section)
            return;
        m_out += "\n" + section + "\n";
        m_section = section;
    }

    // For a record pointer, Declared would answer with the alias the header gives it, which can be
    // the very name being declared, and produce PRec = PRec.
    std::string AliasTarget(const CType& type) const
    {
        if (type.pointers == 1 && m_types.IsRecord(type.name))
            return "^" + type.name;
        return m_types.Declared(type);
    }

    std::string FieldType(const Member& field) const
    {
        std::string type = m_types.Declared(field.type);
        if (field.arrayLength.empty())
            return type;
        // C gives a count and Pascal gives bounds: length 16 becomes array[0..15], while a named
        // length stays symbolic, as in array[0..MAX_ITEMS - 1].
        std::string last = std::isdigit(static_cast<unsigned char>(field.arrayLength[0]))
                               ? std::to_string(CIntegerValue(field.arrayLength) - 1)
                               : field.arrayLength + " - 1";
        return "array[0.." + last + "] of " + type;
    }

    std::string Field(const RecordField& field, NameSet& names) const
    {
        return names.Add(field.name) + ": " + FieldType(*field.member);
    }

    // Two alternatives come out as case Integer of 0: (A: Integer); 1: (B: Byte). No tag field is
    // named, so the selector takes no storage and shifts no offsets. The alternatives share one
    // NameSet, because Pascal puts their fields in the record's single scope.
    std::string Variants(const RecordFields& record, NameSet& names) const
    {
        std::string text = "case Integer of ";
        for (size_t index = 0; index < record.variants.size(); ++index)
            text += (index ? "; " : "") + std::to_string(index) + ": (" + Inline(record.variants[index], names) + ")";
        return text;
    }

    std::string Inline(const RecordFields& record, NameSet& names) const
    {
        std::string text;
        for (const RecordField& field : record.fields)
            text += (text.empty() ? "" : "; ") + Field(field, names);
        // Pascal allows a variant part only at the end, after the fixed fields.
        if (!record.variants.empty())
            text += (text.empty() ? "" : "; ") + Variants(record, names);
        return text;
    }

    void Record(const Declaration& declaration)
    {
        NameSet names("record " + declaration.name);
        RecordFields record = FlattenMembers(declaration.members);
        m_out += "\t" + declaration.name + " = " + (declaration.packed ? "packed " : "") + "record\n";
        for (const RecordField& field : record.fields)
            m_out += "\t\t" + Field(field, names) + ";\n";
        if (!record.variants.empty()) {
            m_out += "\t\tcase Integer of\n";
            for (size_t index = 0; index < record.variants.size(); ++index)
                m_out += "\t\t\t" + std::to_string(index) + ": (" + Inline(record.variants[index], names) + ");\n";
        }
        // This end closes the variant part as well, which has none of its own.
        m_out += "\tend;\n";
        // The added name goes through m_names too, so a header that uses it for something else
        // gets the duplicate error.
        if (m_types.NeedsPointerType(declaration.name))
            m_out += "\t" + m_names.Add("P" + declaration.name) + " = ^" + declaration.name + ";\n";
    }

    // A stdcall type with result LRESULT and parameters (HWND, UINT type) becomes function(Arg1:
    // HWND; aType: UINT): LRESULT; stdcall. A void result counts as a procedure only without a
    // star, since void* is a real result.
    std::string Procedural(const Declaration& function) const
    {
        bool procedure = function.type.name == "void" && function.type.pointers == 0;
        std::string text = procedure ? "procedure" : "function";
        if (!function.parameters.empty()) {
            NameSet names("the parameters of " + function.name);
            text += "(";
            for (size_t index = 0; index < function.parameters.size(); ++index) {
                const Parameter& parameter = function.parameters[index];
                text += (index ? "; " : "") + names.Add(ParameterName(parameter, index + 1)) + ": " +
                        m_types.Named(parameter.type);
            }
            text += ")";
        }
        if (!procedure)
            text += ": " + m_types.Named(function.type);
        return text + (function.stdcall ? "; stdcall" : "; cdecl");
    }

    // Held by reference, so the declarations must outlive the writer.
    const Declarations& m_declarations;
    PascalTypes m_types;
    NameSet m_names;
    std::string m_section;
    std::string m_out;
};
}

std::string PascalValue(const Tokens& value)
{
    std::string text;
    bool afterSign = false;  // a minus that begins the value or follows '('
    for (const Token& token : value) {
        std::string piece;
        if (token.kind == Token::Kind::Number) {
            piece = PascalNumber(token.text);
        } else if (token.kind == Token::Kind::String) {
            piece = PascalText(token.text);
        } else if (token.kind == Token::Kind::Identifier) {
            piece = token.text;
        } else {
            auto op = kOperators.find(token.text);
            if (op == kOperators.end())
                throw std::runtime_error("the operator " + token.text + " has no Pascal form in a constant");
            piece = op->second;
        }
        // No space goes after an opening parenthesis, before a closing one or after a sign. The
        // tokens ( - 1 ) become (-1), whereas in A - 1 the minus follows A, so it is no sign and
        // keeps a space on both sides.
        bool opening = text.empty() || text.back() == '(';
        text += (opening || afterSign || piece == ")" ? "" : " ") + piece;
        afterSign = opening && piece == "-";
    }
    return text;
}

// Both check writers branch on this, which makes them print a constant in the same form. A value
// of several tokens is treated as a number.
bool IsTextConstant(const Declaration& constant)
{
    return constant.value.size() == 1 && constant.value[0].kind == Token::Kind::String;
}

std::string WritePascalUnit(const std::string& unitName, const std::string& header,
                            const Declarations& declarations)
{
    UnitWriter writer(unitName, declarations);
    std::string declared = writer.Interface();
    std::string out = "{" + FoldedName(unitName) + ".pas: what " + header +
                      " declares, for Pascal. Translated from the C header\n"
                      " when the suite is built (suite/pascal); never edited by hand.}\n";
    out += "unit " + unitName + ";\n\n";
    out += "interface\n";
    if (writer.NeedsWindowsUnits())
        out += "\nuses\n\tWindows, Messages;\n";
    // The implementation section stays empty because constants and types need no code.
    return out + declared + "\nimplementation\n\nend.\n";
}

}
