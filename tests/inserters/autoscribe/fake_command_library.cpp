#include "fake_command_library.h"

#include "inserters/autoscribe/resource.h"

const FakeEnum kFakeEnums[kFakeEnumCount] = {
    {"Justify", 0, "Left!", 0},
    {"Justify", 0, "Center!", 1},
    {"Justify", 0, "Right!", 2},
    {"Align", 1, "Top!", 7},
};
const char kFakeProduct[] = "Lexaro";

std::string FakeTranslatorSeam::programString(UINT id) const
{
    switch (id) {
    case IDS_PRODUCT_LEXARO: return "Lexaro";
    case IDS_OBJECT_LEXARO: return "objLX";
    case IDS_PRODUCT_VIZMORA: return "Vizmora";
    case IDS_OBJECT_VIZMORA: return "objVZ";
    case IDS_PRODUCT_TABULON: return "Tabulon";
    case IDS_OBJECT_TABULON: return "objTB";
    }
    return "";
}

bool FakeTranslatorSeam::enumValue(const std::string& product, const std::string& command, int ordinal,
                                   const std::string& enumName, bool inBraces, int* value) const
{
    m_asked.push_back({product, command, ordinal, enumName, inBraces});
    if (product != kFakeProduct)
        return false;
    for (const FakeEnum& e : kFakeEnums) {
        if (lstrcmpiA(e.command, command.c_str()) == 0 && e.ordinal == ordinal &&
            lstrcmpiA(e.name, enumName.c_str()) == 0) {
            *value = e.value;
            return true;
        }
    }
    return false;
}
