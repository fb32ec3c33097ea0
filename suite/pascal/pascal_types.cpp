/*
 * Maps C types to Pascal type text and screens names against Pascal's reserved words. PascalTypes
 * reads the declarations in its constructor and does not change afterwards. Declared looks first
 * among the header's own names and then in the base table; Pointer handles types with stars. The
 * two call each other, one star fewer each time, so a multi-level pointer is resolved from its
 * target outwards.
 */
#include "pascal_types.h"

#include <cctype>
#include <stdexcept>

namespace pascal_units {

namespace {
// The C and Win32 types the headers use. The Windows units of both Pascal
// compilers name these the same; HINSTANCE would clash with the HInstance
// variable, so both call it HINST.
const std::map<std::string, std::string> kBaseTypes = {
    {"char", "AnsiChar"},      {"CHAR", "AnsiChar"},      {"WCHAR", "WideChar"},     {"int", "Integer"},
    {"INT", "Integer"},        {"INT_PTR", "Integer"},    {"double", "Double"},      {"BYTE", "Byte"},
    {"WORD", "Word"},          {"DWORD", "DWORD"},        {"BOOL", "BOOL"},          {"UINT", "UINT"},
    {"LONG", "Longint"},       {"ATOM", "ATOM"},          {"HANDLE", "THandle"},     {"HWND", "HWND"},
    {"HINSTANCE", "HINST"},    {"HMENU", "HMENU"},        {"HBITMAP", "HBITMAP"},    {"WPARAM", "WPARAM"},
    {"LPARAM", "LPARAM"},      {"LRESULT", "LRESULT"},    {"LPVOID", "Pointer"},     {"LPSTR", "PAnsiChar"},
    {"LPCSTR", "PAnsiChar"},   {"LPWSTR", "PWideChar"},   {"LPCWSTR", "PWideChar"},  {"WNDPROC", "TFNWndProc"},
    {"DLGPROC", "TFNDlgProc"}, {"MSG", "TMsg"},
};

// Pointers to them that have a name of their own.
const std::map<std::string, std::string> kPointerTypes = {
    {"void", "Pointer"}, {"char", "PAnsiChar"},   {"CHAR", "PAnsiChar"}, {"WCHAR", "PWideChar"},
    {"BYTE", "PByte"},   {"WORD", "PWord"},       {"DWORD", "PDWORD"},   {"MSG", "PMsg"},
    {"LPSTR", "PPAnsiChar"}, {"LPCSTR", "PPAnsiChar"},
};

// Entries stay in lower case, because IsReserved folds a name before looking it up.
const std::set<std::string> kReserved = {
    "and",       "array",     "as",        "asm",           "begin",        "case",      "class",
    "const",     "constructor", "destructor", "dispinterface", "div",       "do",        "downto",
    "else",      "end",       "except",    "exports",       "file",         "finalization", "finally",
    "for",       "function",  "goto",      "if",            "implementation", "in",     "inherited",
    "initialization", "inline", "interface", "is",          "label",        "library",   "mod",
    "nil",       "not",       "object",    "of",            "operator",     "or",        "out",
    "packed",    "procedure", "program",   "property",      "raise",        "record",    "repeat",
    "resourcestring", "set",  "shl",       "shr",           "string",       "then",      "threadvar",
    "to",        "try",       "type",      "unit",          "until",        "uses",      "var",
    "while",     "with",      "xor",
};

bool IsReserved(const std::string& name)
{
    return kReserved.count(FoldedName(name)) > 0;
}

std::string Spelled(const CType& type)
{
    return type.name + std::string(static_cast<size_t>(type.pointers), '*');
}
}

PascalTypes::PascalTypes(const Declarations& declarations)
{
    // An alias counts as a record's pointer type when the record stands before it, because
    // IsRecord reads the set this loop is still filling. emplace keeps the first alias if a record
    // has several.
    for (const Declaration& declaration : declarations) {
        if (declaration.kind == Declaration::Kind::Constant)
            continue;
        m_ownNames.insert(declaration.name);
        if (declaration.kind == Declaration::Kind::Record)
            m_records.insert(declaration.name);
        else if (declaration.kind == Declaration::Kind::FunctionType)
            m_functionTypes.insert(declaration.name);
        else if (declaration.type.pointers == 1 && IsRecord(declaration.type.name))
            m_recordPointers.emplace(declaration.type.name, declaration.name);
    }
    // A second loop, because the full set of pointer aliases has to be known before deciding which
    // records lack one.
    for (const Declaration& declaration : declarations) {
        if (declaration.kind != Declaration::Kind::FunctionType)
            continue;
        // The result needs a type name just as the parameters do.
        std::vector<CType> types = {declaration.type};
        for (const Parameter& parameter : declaration.parameters)
            types.push_back(parameter.type);
        for (const CType& type : types)
            if (type.pointers == 1 && IsRecord(type.name) && !m_recordPointers.count(type.name))
                m_pointerTypesToAdd.insert(type.name);
    }
}

std::string PascalTypes::Declared(const CType& type) const
{
    if (type.pointers > 0)
        return Pointer(type, false);
    // A header's own name wins over an entry of the same name in the base table.
    if (m_ownNames.count(type.name))
        return type.name;
    auto base = kBaseTypes.find(type.name);
    if (base == kBaseTypes.end())
        throw std::runtime_error("no Pascal type for the C type " + type.name);
    return base->second;
}

std::string PascalTypes::Named(const CType& type) const
{
    return type.pointers > 0 ? Pointer(type, true) : Declared(type);
}

// With named false, DWORD* gives PDWORD, INT* gives ^Integer and DWORD** gives ^PDWORD. With named
// true, DWORD* still gives PDWORD, but INT* and any double pointer throw, because a parameter list
// takes no ^T.
std::string PascalTypes::Pointer(const CType& type, bool named) const
{
    if (type.pointers == 1) {
        if (m_functionTypes.count(type.name))
            return type.name;  // a Pascal procedural type is a pointer already
        // A target still spelled with its struct keyword becomes an untyped pointer.
        if (type.name.compare(0, 7, "struct ") == 0)
            return "Pointer";
        if (IsRecord(type.name)) {
            auto pointer = m_recordPointers.find(type.name);
            if (pointer != m_recordPointers.end())
                return pointer->second;
            // The P name can be used because the constructor noted the record in
            // m_pointerTypesToAdd, from which UnitWriter declares it.
            return (named ? "P" : "^") + type.name;
        }
        auto pointer = kPointerTypes.find(type.name);
        if (pointer != kPointerTypes.end())
            return pointer->second;
    }
    if (named)
        throw std::runtime_error("no Pascal type name for the C type " + Spelled(type) +
                                 " in a parameter list; give it a pointer type in the header");
    std::string target = Declared({type.name, type.pointers - 1});
    // INT** arrives here with the target ^Integer; a second caret in front of it is refused.
    if (target[0] == '^')
        throw std::runtime_error("no Pascal type for the C type " + Spelled(type) + "; give its target a name");
    return "^" + target;
}

// Whether the result collides with another parameter is not checked here; UnitWriter passes it
// through a NameSet for that.
std::string ParameterName(const Parameter& parameter, size_t place)
{
    if (parameter.name.empty())
        return "Arg" + std::to_string(place);
    if (!IsReserved(parameter.name))
        return parameter.name;
    std::string name = parameter.name;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "a" + name;
}

// Returns the argument itself, not a copy, so the result of a call on a temporary must be used
// within the same expression.
const std::string& CheckedName(const std::string& name)
{
    if (IsReserved(name))
        throw std::runtime_error("the name " + name + " is a reserved word in Pascal");
    return name;
}

std::string FoldedName(const std::string& name)
{
    std::string folded;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char c : name)
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

}
