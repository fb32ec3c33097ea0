// The generated add-in files, text for text: golden lines for the C source
// and the .def, and a table of function descriptors and prototypes.
#include "wizards/cellwright/addin_files.h"
#include "tests/wizards/cellwright/function_fixture.h"
#include "wizards/cellwright/prototype_texts.h"

#include <gtest/gtest.h>

using namespace cellwright;

namespace {

// Each line ended by CR LF.
std::string Lines(const std::vector<std::string>& lines)
{
    // The last line gets its ending too, and an empty string becomes a bare CR LF, so {"a", ""}
    // gives "a\r\n\r\n".
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

TFunctionList SumAndF()
{
    // The two functions differ in each respect that changes the text: pure with a modifier and two
    // parameters, against impure with no modifier, no parameters and the return type ARRAY.
    TFunctionList functions;
    functions.push_back(MakeFunction("Sum", false, "Macro", "double", {{"double", "a"}, {"double", "b"}}));
    functions.push_back(MakeFunction("F", true, "", "ARRAY"));
    return functions;
}

// The source of SumAndF, after the compiler's guard, with the export word
// the compiler choice writes into the prototypes.
std::vector<std::string> SumAndFSource(const std::string& exported)
{
    // The export word goes into four lines, the prototype and the body of each function;
    // TBW32Message keeps Exported for both compilers. ARRAY stays as it is in the descriptor table
    // but becomes double in the C code, and an empty parameter list is written as void in C and as
    // two blanks in the table.
    return {
        "//includes and globals",
        "#include <windows.h>",
        "#include \"tabuwin.h\"\t//Assumed in directory path",
        "",
        "",
        "//========================================",
        "//\tAdd-in function prototypes",
        "//========================================",
        "double " + exported + " StdCall Sum( double a, double b );",
        "double " + exported + " StdCall F(  void );",
        "",
        "",
        "//========================================",
        "//\tDLLEntryPoint",
        "//\tThis function is required by Windows",
        "//========================================",
        "BOOL WINAPI StdCall DLLEntryPoint( HINSTANCE hInst, DWORD dwfReason, LPVOID lpvReserved)",
        "{",
        "\treturn( TRUE );",
        "}",
        "",
        "",
        "//========================================",
        "//   TBW Prescribed Header Data",
        "//========================================",
        "",
        "SelfDefStructure Functions[] = {",
        "{",
        "\t\"PURE StdCall Macro double Sum( double, double )\",\t//Function prototype",
        "\t(FarProc)&Sum,\t//pointer to exported function",
        "\t\"Help\",\t//Help line (optional)",
        "\t\"Sum\",",
        "},",
        "{",
        "\t\"StdCall ARRAY F(  )\",\t//Function prototype",
        "\t(FarProc)&F,\t//pointer to exported function",
        "\t\"Help\",\t//Help line (optional)",
        "\t\"F\",",
        "},",
        "{",
        "NULL, NULL\t//Always NULL terminate the list",
        "}",
        "};",
        "",
        "",
        "//========================================",
        "//\tTBW32Message",
        "//\tThis function serves as the main initialization and registration",
        "//\tentry point for TBW add-in DLLs.  The return value of this function is a",
        "//\tpointer to a table which holds all of the function prototypes",
        "",
        "//\tThe calling convention is changed to \"stdcall\", make sure Exported is ",
        "//\tdefined as _stdcall in TABUWIN.H",
        "//========================================",
        "BOOL Exported StdCall TBW32Message( TBWMsg msg, UINT wParam, DWORD lParam )",
        "{",
        "\tLPDLLInfo pDLL = (LPDLLInfo)lParam;",
        "\tswitch( msg )",
        "\t{",
        "\t\tcase TBWMSG_Init:",
        "\t\tcase TBWMSG_Term:",
        "\t\t\tbreak;",
        "\t\tcase TBWMSG_Info:",
        "\t\t\tpDLL->wVersion = TabuInterfaceVersion;",
        "\t\t\tpDLL->wSDSSize = sizeof( SelfDefStructure );",
        "\t\t\tpDLL->pSDS = &Functions[0];",
        "\t\t\treturn( TRUE );",
        "\t}",
        "\treturn( FALSE );",
        "}",
        "",
        "//========================================",
        "//   Sum FUNCTION",
        "//========================================",
        "",
        "double " + exported + " StdCall Sum( double a, double b )",
        "{ ",
        "",
        "\t//Insert Function code here",
        "",
        "\treturn( /* */ );",
        "}",
        "",
        "//========================================",
        "//   F FUNCTION",
        "//========================================",
        "",
        "double " + exported + " StdCall F(  void )",
        "{ ",
        "",
        "\t//Insert Function code here",
        "",
        "\treturn( /* */ );",
        "}",
    };
}

TEST(GeneratedSource, BorlandSourceOfTwoFunctionsIsExact)
{
    TFunctionList functions = SumAndF();
    // The Borland text begins directly with the includes, with no guard before them. The choices
    // take the list by pointer, so it is a local that outlives the call.
    EXPECT_EQ(AddinSourceText({"addin", ctBorland, &functions}), Lines(SumAndFSource("Exported")));
}

TEST(GeneratedSource, MicrosoftSourceStartsWithTheCompilerGuardAndExportsWithItsWord)
{
    TFunctionList functions = SumAndF();
    // The blank lines at both ends belong to the guard. Everything after it must equal the Borland
    // text except for the export word.
    std::vector<std::string> guard = {"", "#ifndef _MSC_VER", "\t#define _MSC_VER", "#endif", ""};
    EXPECT_EQ(AddinSourceText({"addin", ctMicrosoft, &functions}), Lines(guard) + Lines(SumAndFSource("_EXPORT_")));
}

TEST(GeneratedSource, WithNoFunctionsTheTableHoldsOnlyItsEndAndNoBodiesFollow)
{
    TFunctionList none;
    std::string text = AddinSourceText({"addin", ctBorland, &none});
    // The two blank lines follow the heading directly, so no prototype stands between them.
    EXPECT_NE(text.find(Lines({"//\tAdd-in function prototypes", "//========================================", "",
                               ""})),
              std::string::npos);
    EXPECT_NE(text.find(Lines({"SelfDefStructure Functions[] = {", "{", "NULL, NULL\t//Always NULL terminate the list",
                               "}", "};"})),
              std::string::npos);
    // Function bodies come after the message entry, so a text that ends with this entry's last
    // lines has none.
    std::string messageEntryEnd = Lines({"\treturn( FALSE );", "}"});
    EXPECT_EQ(text.substr(text.size() - messageEntryEnd.size()), messageEntryEnd);
    // The search is case-sensitive: capitals occur only in the heading above each body, while the
    // fixed comments write the word in lower case.
    EXPECT_EQ(text.find("FUNCTION"), std::string::npos);
}

TEST(GeneratedSource, AQuoteOrBackslashInANameStaysInsideItsStringLiterals)
{
    TFunctionList functions;
    functions.push_back(MakeFunction("Odd\"Name\\", false, "", "int"));
    std::string text = AddinSourceText({"addin", ctBorland, &functions});
    EXPECT_NE(text.find("\t\"PURE StdCall int Odd\\\"Name\\\\(  )\",\t//Function prototype\r\n"), std::string::npos);
    EXPECT_NE(text.find("\t\"Odd\\\"Name\\\\\",\r\n"), std::string::npos);
    // Outside a string literal the name is written unescaped.
    EXPECT_NE(text.find("(FarProc)&Odd\"Name\\,"), std::string::npos);
}

TEST(GeneratedDefinition, ExportsTheMessageEntryAndEachFunctionFromOrdinal100UnderTheUpperCaseName)
{
    TFunctionList functions = SumAndF();
    // A third function shows that ordinals go up by one in list order: index 2 gives 100 + 2 =
    // 102. TBW32Message is exported without an ordinal.
    functions.push_back(MakeFunction("Third", false, "", "int"));
    EXPECT_EQ(AddinDefinitionText({"addin", ctBorland, &functions}),
              "LIBRARY\t\tADDIN\r\n"
              "\r\n"
              "DESCRIPTION\t'Third Party Add-in DLL for TBW7'\r\n"
              "\r\n"
              "CODE\t\tPRELOAD MOVEABLE DISCARDABLE\r\n"
              "\r\n"
              "DATA\t\tPRELOAD MOVEABLE MULTIPLE\r\n"
              "\r\n"
              "HEAPSIZE\t4096\r\n"
              "\r\n"
              "EXPORTS\tTBW32Message\r\n" +
                  Lines({"\tSum\t@100", "\tF\t@101", "\tThird\t@102"}));
}

TEST(GeneratedDefinition, WithNoFunctionsExportsOnlyTheMessageEntry)
{
    TFunctionList none;
    std::string text = AddinDefinitionText({"MixedCase1", ctMicrosoft, &none});
    // LIBRARY with two tabs is 9 characters and the name 10, so the twentieth is the CR, which
    // shows that nothing follows the name. The digit passes through the upper-casing unchanged.
    EXPECT_EQ(text.substr(0, 20), "LIBRARY\t\tMIXEDCASE1\r");
    std::string exports = "EXPORTS\tTBW32Message\r\n";
    // Comparing the very end of the text proves that no function line follows the message entry.
    EXPECT_EQ(text.substr(text.size() - exports.size()), exports);
}

// One function and the three texts expected from it. The members are filled by position in the
// table below, so their order must match the rows.
struct PrototypeCase
{
    const char* name;
    bool impure;
    const char* modifier;
    const char* returnType;
    ParamList params;
    const char* descriptor;
    const char* borland;
    const char* microsoft;
};

TEST(FunctionTexts, DescriptorAndPrototypeOfEachKindOfFunction)
{
    // Sum shows that the modifier and bare types go into the descriptor, while prototypes carry
    // the parameter names. Tally shows <Empty> passing through as an ordinary type. In Bare the
    // descriptor leaves out the empty return type together with its blank, but the prototypes keep
    // the blank and so begin with one.
    const PrototypeCase cases[] = {
        {"Sum", false, "Macro", "double", {{"double", "a"}, {"double", "b"}},
         "PURE StdCall Macro double Sum( double, double )", "double Exported StdCall Sum( double a, double b )",
         "double _EXPORT_ StdCall Sum( double a, double b )"},
        {"F", true, "", "ARRAY", {}, "StdCall ARRAY F(  )", "double Exported StdCall F(  void )",
         "double _EXPORT_ StdCall F(  void )"},
        {"Tally", true, "MsgLoop", "LPSTR", {{"<Empty>", "x"}}, "StdCall MsgLoop LPSTR Tally( <Empty> )",
         "LPSTR Exported StdCall Tally( <Empty> x )", "LPSTR _EXPORT_ StdCall Tally( <Empty> x )"},
        {"Bare", false, "", "", {{"int", "n"}}, "PURE StdCall Bare( int )", " Exported StdCall Bare( int n )",
         " _EXPORT_ StdCall Bare( int n )"},
    };
    for (const PrototypeCase& c : cases) {
        // Names the row in a failure message, as all rows share the same three checks.
        SCOPED_TRACE(c.name);
        auto function = MakeFunction(c.name, c.impure, c.modifier, c.returnType, c.params);
        EXPECT_EQ(FunctionDescriptor(*function), c.descriptor);
        EXPECT_EQ(FunctionPrototype(*function, ctBorland), c.borland);
        EXPECT_EQ(FunctionPrototype(*function, ctMicrosoft), c.microsoft);
    }
}

TEST(FunctionTexts, PrototypeLabelShowsParameterNamesAndTwoBlanksForNone)
{
    // The label takes the kind, modifier, return type and name as arguments of their own and only
    // the parameters from the function, so the rest can stay empty here.
    auto none = MakeFunction("", false, "", "");
    auto two = MakeFunction("", false, "", "", {{"double", "x"}, {"int", "n"}});
    // The first argument is true for pure, the reverse of MakeFunction's flag. An empty modifier
    // keeps its blank, which gives two after PURE.
    EXPECT_EQ(PrototypeLabelText(true, "", "void", "Calc", *none), "PURE  void Calc(  );");
    EXPECT_EQ(PrototypeLabelText(false, "Macro", "void", "Calc", *two), "IMPURE Macro void Calc( double x, int n );");
}

}
