// The header translator on small headers: what each form of declaration
// becomes in Pascal, and the forms it refuses instead of leaving them out.
#include "suite/pascal/declaration_parser.h"
#include "suite/pascal/header_reader.h"
#include "suite/pascal/pascal_unit.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

using namespace pascal_units;

namespace {
using Files = std::map<std::string, std::string>;

std::string Translate(const Files& files)
{
    HeaderFiles read = [&](const std::string& name) -> std::optional<std::string> {
        auto file = files.find(name);
        if (file == files.end())
            return std::nullopt;
        return file->second;
    };
    return WritePascalUnit("Test", "test.h", ParseDeclarations(ReadHeader(read, "test.h")));
}

// What the unit declares: the text between "interface" and "implementation".
std::string Interface(const std::string& unit)
{
    size_t start = unit.find("interface\n") + 10;
    return unit.substr(start, unit.find("\nimplementation") - start);
}

struct Translation
{
    const char* what;
    Files files;
    const char* declared;
};

const Translation kTranslations[] = {
    {"what a C compiler of the 32-bit build reads from C, each header once, macros expanded",
     {{"test.h", "#ifndef TEST_H\n#define TEST_H\n#include <windows.h>\n#include \"inner.h\"\n#include \"inner.h\"\n"
                 "#ifdef __cplusplus\nextern \"C\" {\n#define PLUS 3\n#endif\n"
                 "#define OP(r, n, a) \\\n  typedef r(WINAPI KFN_##n) a; \\\n  typedef KFN_##n *PFN_##n;\n"
                 "OP(BOOL, Ping, (WORD id, /* the */ LPCSTR\n text))\n"
                 "#ifndef _WIN64\n#define NARROW 1 // 32-bit\n#else\n#define WIDE 1\n#endif\n"
                 "#ifdef _WIN32\n#define ON_WIN32 1\n#endif\n#endif\n"},
      {"inner.h", "#ifndef INNER_H\n#define INNER_H\n#define INNER 2\n#endif\n"}},
     "\nuses\n\tWindows, Messages;\n\nconst\n\tINNER = 2;\n\ntype\n"
     "\tKFN_Ping = function(id: Word; text: PAnsiChar): BOOL; stdcall;\n\tPFN_Ping = KFN_Ping;\n\n"
     "const\n\tNARROW = 1;\n\tON_WIN32 = 1;\n"},
    {"constants: numbers as written, texts quoted for Pascal, operators in Pascal, enumerators counted on",
     {{"test.h", "#define GREETING \"a\\\\b \\\"q\\\" it's\"\n#define MASK 0x00F0u\n#define SUM (WM_USER + 0x150)\n"
                 "#define BITS (1 << 4 | ~2)\n#define SAME MASK\n"
                 "enum STEP { STEP_A = -2, STEP_B, STEP_C = 0x10, STEP_D };\ntypedef enum tagONE { ONE = 1 } NUMBER;\n"}},
     "\nuses\n\tWindows, Messages;\n\nconst\n\tGREETING = 'a\\b \"q\" it''s';\n\tMASK = $00F0;\n"
     "\tSUM = (WM_USER + $150);\n\tBITS = (1 shl 4 or not 2);\n\tSAME = MASK;\n\tSTEP_A = -2;\n\tSTEP_B = -1;\n"
     "\tSTEP_C = 16;\n\tSTEP_D = 17;\n\tONE = 1;\n\ntype\n\tNUMBER = Integer;\n"},
    {"a union's members in the record's variant part, the fields after it in the first variant",
     {{"test.h", "typedef struct tagBLOCK {\n DWORD dwType;\n union { DWORD dwValue; LPVOID lpvPtr; } uData;\n"
                 " DWORD dwReserved;\n} BLOCK, FAR *LPBLOCK;\n"
                 "typedef struct tagANSWER {\n BYTE bHead[4];\n union {\n  double dValue;\n"
                 "  struct { WORD wLength; union { WCHAR wzText[1]; CHAR szText[1]; }; };\n };\n} ANSWER;\n"}},
     "\nuses\n\tWindows, Messages;\n\ntype\n\tBLOCK = record\n\t\tdwType: DWORD;\n\t\tcase Integer of\n"
     "\t\t\t0: (dwValue: DWORD; dwReserved: DWORD);\n\t\t\t1: (lpvPtr: Pointer);\n\tend;\n\tLPBLOCK = ^BLOCK;\n"
     "\tANSWER = record\n\t\tbHead: array[0..3] of Byte;\n\t\tcase Integer of\n\t\t\t0: (dValue: Double);\n"
     "\t\t\t1: (wLength: Word; case Integer of 0: (wzText: array[0..0] of WideChar); 1: (szText: array[0..0] of "
     "AnsiChar));\n\tend;\n"},
    {"pointers under names Pascal takes in parameter lists, packing, opaque and unnamed things",
     {{"test.h", "#pragma pack(push, 1)\ntypedef struct tagLINK { WNDPROC *lplpfnSaved; char szLang[3]; } LINK;\n"
                 "#pragma pack(pop)\ntypedef struct INFO_OBJ *HINFO;\n#define INFO_MAX 8\n"
                 "typedef struct tagINFO { WORD wId; WCHAR wzName[INFO_MAX]; } INFO;\n"
                 "typedef void(WINAPI KFN_Fill)(HINFO, int type, INFO *info, const LPCSTR *names, MSG *);\n"
                 "typedef DWORD(WINAPI KFN_Count)(void);\n"}},
     "\nuses\n\tWindows, Messages;\n\ntype\n\tLINK = packed record\n\t\tlplpfnSaved: ^TFNWndProc;\n"
     "\t\tszLang: array[0..2] of AnsiChar;\n\tend;\n\tHINFO = Pointer;\n\nconst\n\tINFO_MAX = 8;\n\ntype\n"
     "\tINFO = record\n\t\twId: Word;\n\t\twzName: array[0..INFO_MAX - 1] of WideChar;\n\tend;\n\tPINFO = ^INFO;\n"
     "\tKFN_Fill = procedure(Arg1: HINFO; aType: Integer; info: PINFO; names: PPAnsiChar; Arg5: PMsg); stdcall;\n"
     "\tKFN_Count = function: DWORD; stdcall;\n"},
    {"constants alone need no unit of Windows",
     {{"test.h", "#define APP_NAME \"Lexaro\"\n#define FIRST_MENU 0xA60C\n#define HELP_MENU FIRST_MENU\n"}},
     "\nconst\n\tAPP_NAME = 'Lexaro';\n\tFIRST_MENU = $A60C;\n\tHELP_MENU = FIRST_MENU;\n"},
};

TEST(HeaderTranslator, WritesEachFormOfDeclarationInPascal)
{
    for (const Translation& row : kTranslations) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Interface(Translate(row.files)), row.declared);
    }
}

TEST(HeaderTranslator, RefusesWhatItHasNoPascalFormFor)
{
    const struct
    {
        const char* header;
        const char* message;
    } kRefusals[] = {
        {"#if defined(X)\n#endif\n", "#if cannot be decided"},
        {"#ifdef X\n", "#if without #endif"},
        {"#undef X\n", "#undef X: no Pascal form"},
        {"#pragma warning(disable: 4201)\n", "#pragma warning ( disable : 4201 ): no Pascal form"},
        {"#include \"missing.h\"\n", "missing.h: not found"},
        {"extern int g_count;\n", "no Pascal form for the declaration at: extern int g_count ;"},
        {"#pragma pack(push, 1)\n", "pack(push, 1) without its pop"},
        {"typedef struct { FILETIME ftWhen; } STAMP;\n", "no Pascal type for the C type FILETIME"},
        {"typedef void(WINAPI KFN_f)(WORD **p);\n", "no Pascal type name for the C type WORD** in a parameter list"},
        {"typedef struct { union { DWORD a; WORD b; } u; union { DWORD c; WORD d; } v; } TWO;\n",
         "two unions side by side"},
        {"typedef struct { DWORD end; } ENDS;\n", "the name end is a reserved word"},
        {"#define Size 1\n#define SIZE 2\n", "the name SIZE stands twice in unit Test"},
        {"typedef struct { DWORD dwMode; WORD DWMODE; } MODES;\n", "DWMODE stands twice in record MODES"},
        {"#define MODE 0755\n", "an octal number"},
        {"#define LINE \"a\\n\"\n", "the escape \\n"},
        {"#define HALF (1 ? 2 : 3)\n", "the operator ? has no Pascal form"},
    };
    for (const auto& row : kRefusals) {
        SCOPED_TRACE(row.header);
        try {
            Translate({{"test.h", row.header}});
            ADD_FAILURE() << "translated";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
}

}
