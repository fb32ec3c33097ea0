#pragma once
// The enumerations of a command library "Lexaro" for the translator's tests:
// Justify's parameter 0 knows Left! 0, Center! 1, Right! 2; Align's parameter
// 1 knows Top! 7. Commands have three parameters.
#include "inserters/autoscribe/translator.h"

#include <ostream>
#include <string>
#include <vector>

struct FakeEnum
{
    const char* command;
    int ordinal;
    const char* name;
    int value;
};

constexpr int kFakeEnumCount = 4;
extern const FakeEnum kFakeEnums[kFakeEnumCount];
constexpr int kFakeParameterCount = 3;
extern const char kFakeProduct[];

// One enumeration look-up the translator asked for.
struct EnumAsked
{
    std::string product;
    std::string command;
    int ordinal;
    std::string name;
    bool inBraces;
    bool operator==(const EnumAsked& other) const
    {
        return product == other.product && command == other.command && ordinal == other.ordinal &&
               name == other.name && inBraces == other.inBraces;
    }
};

inline void PrintTo(const EnumAsked& asked, std::ostream* out)
{
    *out << asked.product << "." << asked.command << " #" << asked.ordinal << " " << asked.name
         << (asked.inBraces ? " in braces" : "");
}

// The translator's seam over that library and the product and object names of
// the program's string table. An enumeration is found at its own ordinal only;
// the look-up's further ordinals within braces are the program's seam's.
class FakeTranslatorSeam : public TranslatorSeam
{
public:
    std::string programString(UINT id) const override;
    bool enumValue(const std::string& product, const std::string& command, int ordinal, const std::string& enumName,
                   bool inBraces, int* value) const override;

    const std::vector<EnumAsked>& asked() const { return m_asked; }

private:
    mutable std::vector<EnumAsked> m_asked;
};
