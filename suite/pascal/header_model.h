#pragma once
// What the translator takes out of the suite's C headers, in their order:
// constants, records, type names and function types. Both the Pascal unit
// and the check that holds it to the C layout are written from it.
#include "c_tokens.h"

#include <string>
#include <vector>

namespace pascal_units {

// A type as a C declaration names it: its base name and the number of '*'
// after it; const and FAR fall away. An opaque struct ("struct KTHETAOBJ *")
// has the base name "struct KTHETAOBJ".
struct CType
{
    std::string name;
    int pointers = 0;
};

// A member of a struct or union: a field, or a union or struct inside it,
// named or not.
struct Member
{
    enum class Kind
    {
        Field,
        Union,
        Struct,
    };
    Kind kind = Kind::Field;
    std::string name;  // empty for an anonymous union or struct
    CType type;        // of a field
    // Of an array field: the length as written (a number or a constant's name).
    std::string arrayLength;
    std::vector<Member> members;  // of a union or struct
};

struct Parameter
{
    std::string name;  // empty when the C declaration names none
    CType type;
};

struct Declaration
{
    enum class Kind
    {
        Constant,      // #define with a value, or an enumerator
        Record,        // typedef struct {...} name
        Alias,         // typedef <type> name
        FunctionType,  // typedef result (WINAPI name)(parameters)
    };
    Kind kind = Kind::Constant;
    std::string name;
    Tokens value;                    // Constant: its C tokens (an enumerator: its number)
    bool packed = false;             // Record: under #pragma pack(push, 1)
    std::vector<Member> members;     // Record
    CType type;                      // Alias: the type it names; FunctionType: the result
    std::vector<Parameter> parameters;  // FunctionType
    bool stdcall = false;            // FunctionType: WINAPI
};

using Declarations = std::vector<Declaration>;

}
