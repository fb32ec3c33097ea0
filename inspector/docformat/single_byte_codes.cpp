#include "single_byte_codes.h"

namespace {
constexpr BYTE FIRST_NAMED_CODE = 0x80;
constexpr char UNDEFINED_CODE[] = "Undefined or New bytecode";

// One row per code from 0x80.
const char* const g_singleByteNames[] = {
    "Soft Space",  // 80
    "Hard Space",  // 81
    "Soft Hyphen in Line",  // 82
    "Soft Hyphen at End of Line",  // 83
    "Hard Hyphen in Line",  // 84
    "Auto Hyphen at End of Line",  // 85
    "Invisible Return in Line",  // 86
    "Dormant Hard Return",  // 87
    "Soft End of Center/Align",  // 88
    "Hard End of Center/Align",  // 89
    "Generate Text Place Holder",  // 8A
    "Generate End Text Holder",  // 8B
    "Style Separator Mark",  // 8C
    "Start of Text to Skip",  // 8D
    "End of Text to Skip",  // 8E
    "Exit Hyphenation",  // 8F
    "Cancel Hyphenation",  // 90
    "Do Subtotal",  // 91
    "Subtotal Entry",  // 92
    "Do Total",  // 93
    "Total Entry",  // 94
    "Do Grand Total",  // 95
    "Calculation Column",  // 96
    "Math Negate",  // 97
    "Unknown single byte function",  // 98
    "No 'revert' for this style",  // 99
    "Optional space for selection clean up",  // 9A
    "Speller clean on",  // 9B
    "Speller clean off",  // 9C
    "(MIDEAST) Joiner control",  // 9D
    "(MIDEAST) Non-joiner control",  // 9E
    "international",  // 9F
    "international",  // A0
    "(MIDEAST) End of right-to-left decimal align",  // A1
    "Speller dirty on",  // A2
    "Speller dirty off",  // A3
    "Undefined or New bytecode",  // A4
    "Undefined or New bytecode",  // A5
    "Undefined or New bytecode",  // A6
    "Undefined or New bytecode",  // A7
    "Undefined or New bytecode",  // A8
    "Undefined or New bytecode",  // A9
    "Undefined or New bytecode",  // AA
    "Undefined or New bytecode",  // AB
    "Undefined or New bytecode",  // AC
    "Undefined or New bytecode",  // AD
    "Inv/Del hard eol/eoc/eop",  // AE
    "Inv/Del hard eol/eoc",  // AF
    "Inv/Del hard eol",  // B0
    "Inv/Del soft eol/eoc/eop",  // B1
    "Inv/Del soft eol/eoc",  // B2
    "Inv/Del soft eol",  // B3
    "Deletable hard EOP",  // B4
    "Deletable Hard EOC/EOP",  // B5
    "Deletable Hard EOC",  // B6
    "Deletable Hard EOL/EOC/EOP",  // B7
    "Deletable Hard EOL/EOC",  // B8
    "Deletable Hard EOL",  // B9
    "Deletable Soft EOL/EOC/EOP",  // BA
    "Deletable Soft EOL/EOC",  // BB
    "Deletable Soft EOL",  // BC
    "Table Off/EOC/EOP",  // BD
    "Table Off/EOC",  // BE
    "Table Off",  // BF
    "Table Row/Hard EOP",  // C0
    "Table Row/Hard EOC/EOP",  // C1
    "Table Row/Hard EOC",  // C2
    "Table Row/EOC/EOP",  // C3
    "Table Row/EOC",  // C4
    "Table Row",  // C5
    "Table Cell",  // C6
    "Hard EOP",  // C7
    "Hard EOC/EOP",  // C8
    "Hard EOC",  // C9
    "Hard EOL/EOC/EOP",  // CA
    "Hard EOL/EOC",  // CB
    "Hard EOL",  // CC
    "Soft EOL/EOC/EOP",  // CD
    "Soft EOL/EOC",  // CE
    "Soft EOL",  // CF
};
constexpr unsigned NAMED_CODES = sizeof g_singleByteNames / sizeof g_singleByteNames[0];
static_assert(NAMED_CODES == 0xD0 - FIRST_NAMED_CODE, "a name for every code 0x80-0xCF");
}

LPCSTR GetSingleByteName(BYTE code)
{
    unsigned row = static_cast<unsigned>(code) - FIRST_NAMED_CODE;
    return row < NAMED_CODES ? g_singleByteNames[row] : UNDEFINED_CODE;
}
