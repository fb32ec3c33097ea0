#pragma once
// How the C types and names of the suite's headers read in Pascal: the
// Win32 types under the names Delphi's and Free Pascal's Windows units both
// give them, the headers' own types under their C names, and pointers as
// the named pointer types Pascal needs in parameter lists. A type it has no
// Pascal name for is an error, never a guess.
#include "header_model.h"

#include <map>
#include <set>
#include <string>

namespace pascal_units {

class PascalTypes
{
public:
    explicit PascalTypes(const Declarations& declarations);

    // Where Pascal takes any type (a field, a type declaration): "^T" may stand.
    std::string Declared(const CType& type) const;
    // Where Pascal takes only a type's name (a parameter, a result).
    std::string Named(const CType& type) const;

    bool IsRecord(const std::string& name) const { return m_records.count(name) > 0; }
    // The records that get a pointer type "P" + name beside them: a parameter
    // points to them and their header names no pointer type.
    bool NeedsPointerType(const std::string& record) const { return m_pointerTypesToAdd.count(record) > 0; }

private:
    std::string Pointer(const CType& type, bool named) const;

    std::set<std::string> m_records;
    std::set<std::string> m_functionTypes;
    std::set<std::string> m_ownNames;
    std::map<std::string, std::string> m_recordPointers;
    std::set<std::string> m_pointerTypesToAdd;
};

// A parameter's name in Pascal: its C name, "a" before a reserved word
// ("type" becomes "aType"), and "Arg" + its place for one C leaves unnamed.
std::string ParameterName(const Parameter& parameter, size_t place);

// A header's own name as it stands in Pascal; a reserved word is an error.
const std::string& CheckedName(const std::string& name);

// A name as Pascal compares names, whatever their case: in lower case.
std::string FoldedName(const std::string& name);

}
