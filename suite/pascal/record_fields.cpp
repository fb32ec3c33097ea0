#include "record_fields.h"

#include <stdexcept>

namespace pascal_units {

namespace {
void AppendAtEnd(RecordFields& record, const RecordField& field)
{
    if (record.variants.empty())
        record.fields.push_back(field);
    else
        AppendAtEnd(record.variants.front(), field);
}

std::string Inner(const std::string& prefix, const Member& member)
{
    return member.name.empty() ? prefix : prefix + member.name + ".";
}

RecordFields Flatten(const std::vector<Member>& members, const std::string& prefix)
{
    RecordFields record;
    for (const Member& member : members) {
        if (member.kind == Member::Kind::Field) {
            AppendAtEnd(record, {prefix + member.name, member.name, &member});
            continue;
        }
        RecordFields inner;
        if (member.kind == Member::Kind::Struct) {
            inner = Flatten(member.members, Inner(prefix, member));
        } else {
            for (const Member& variant : member.members) {
                if (variant.kind == Member::Kind::Union)
                    throw std::runtime_error("a union directly inside a union has no Pascal form");
                if (variant.kind == Member::Kind::Struct)
                    inner.variants.push_back(Flatten(variant.members, Inner(Inner(prefix, member), variant)));
                else
                    inner.variants.push_back({{{Inner(prefix, member) + variant.name, variant.name, &variant}}, {}});
            }
        }
        for (const RecordField& field : inner.fields)
            AppendAtEnd(record, field);
        if (!inner.variants.empty()) {
            if (!record.variants.empty())
                throw std::runtime_error("two unions side by side have no Pascal form");
            record.variants = inner.variants;
        }
    }
    return record;
}

void Collect(const RecordFields& record, std::vector<RecordField>& all)
{
    all.insert(all.end(), record.fields.begin(), record.fields.end());
    for (const RecordFields& variant : record.variants)
        Collect(variant, all);
}
}

RecordFields FlattenMembers(const std::vector<Member>& members)
{
    return Flatten(members, "");
}

std::vector<RecordField> AllFields(const RecordFields& record)
{
    std::vector<RecordField> all;
    Collect(record, all);
    return all;
}

}
