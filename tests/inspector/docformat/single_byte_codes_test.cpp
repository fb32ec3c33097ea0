#include "inspector/docformat/single_byte_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {
TEST(SingleByteCodes, NamesByCode)
{
    const std::pair<BYTE, const char*> names[] = {
        {0x80, "Soft Space"},
        {0x81, "Hard Space"},
        {0x99, "No 'revert' for this style"},
        {0x9F, "international"},
        {0xA0, "international"},
        {0xA3, "Speller dirty off"},
        {0xA4, "Undefined or New bytecode"},
        {0xA7, "Undefined or New bytecode"},
        {0xAD, "Undefined or New bytecode"},
        {0xAE, "Inv/Del hard eol/eoc/eop"},
        {0xCF, "Soft EOL"},
        {0xD0, "Undefined or New bytecode"},
        {0x20, "Undefined or New bytecode"},
    };
    for (const auto& [code, name] : names)
        EXPECT_EQ(std::string(GetSingleByteName(code)), name) << std::hex << unsigned(code);
}
}
