#pragma once
// A C struct's members as a Pascal record holds them. Pascal has no named
// union: a union's members stand in the record itself, as the variants of
// its one variant part, which must come last; fields that follow the union
// in C join its first variant, where they keep their place as long as the
// first member is as large as the union (the layout check holds both
// languages to the same offsets).
#include "header_model.h"

#include <string>
#include <vector>

namespace pascal_units {

struct RecordField
{
    std::string cPath;   // as C reaches it: "uData.dwValue"
    std::string name;    // as Pascal does: "dwValue"
    const Member* member;
};

struct RecordFields
{
    std::vector<RecordField> fields;
    // The variant part after the fields: one list per variant.
    std::vector<RecordFields> variants;
};

// Throws std::runtime_error for a struct that has no such record form.
RecordFields FlattenMembers(const std::vector<Member>& members);

// Every field, fixed and in variants, in order.
std::vector<RecordField> AllFields(const RecordFields& record);

}
