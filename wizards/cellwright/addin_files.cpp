/*
 * Builds the add-in's C source and its module-definition file as strings, without touching the
 * disk. The source is put together top to bottom in the order a C compiler needs: prototypes, the
 * table that points at the functions, the message entry that hands out the table, and last the
 * function bodies. Both texts walk the same function list in the same order. The choices must
 * point at a list, which may be empty; the pointer is followed unchecked.
 */
#include "wizards/cellwright/addin_files.h"

#include "wizards/cellwright/prototype_texts.h"

#include <cctype>

namespace cellwright {

namespace {
const char* const kRule = "//========================================\r\n";

// The lines passed in must bring their own "\r\n", or the closing rule would run on behind the
// last comment line.
std::string Banner(const std::string& lines)
{
    return std::string("\r\n\r\n") + kRule + lines + kRule;
}

// A name or descriptor inside a C string literal: a quote or backslash in
// a typed name would end the literal or start an escape.
std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        // A typed a"b comes out as "a\"b", and a\b as "a\\b"; other characters pass unchanged.
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// One initializer of the Functions table. The name appears twice: bare, as the C identifier whose
// address is taken, and quoted, as text. The field order must match SelfDefStructure in tabuwin.h.
std::string TableEntry(const TTBWFunction& function)
{
    return "{\r\n\t" + Quoted(FunctionDescriptor(function)) + ",\t//Function prototype\r\n" +
           "\t(FarProc)&" + function.Name + ",\t//pointer to exported function\r\n" +
           "\t\"Help\",\t//Help line (optional)\r\n" +
           "\t" + Quoted(function.Name) + ",\r\n" +
           "},\r\n";
}

// The prototype is built by the same call as the declaration further up, so that declaration and
// definition agree. It comes without a semicolon, which lets the body's brace follow.
std::string FunctionBody(const TTBWFunction& function, int compilerType)
{
    return std::string("\r\n") + kRule + "//   " + function.Name + " FUNCTION\r\n" + kRule + "\r\n" +
           FunctionPrototype(function, compilerType) + "\r\n" +
           "{ \r\n\r\n\t//Insert Function code here\r\n\r\n\treturn( /* */ );\r\n}\r\n";
}

const char* const kEntryPoint =
    "BOOL WINAPI StdCall DLLEntryPoint( HINSTANCE hInst, DWORD dwfReason, LPVOID lpvReserved)\r\n"
    "{\r\n\treturn( TRUE );\r\n}\r\n";

const char* const kMessageEntryComment =
    "\r\n\r\n//========================================\r\n"
    "//\tTBW32Message\r\n"
    "//\tThis function serves as the main initialization and registration\r\n"
    "//\tentry point for TBW add-in DLLs.  The return value of this function is a\r\n"
    "//\tpointer to a table which holds all of the function prototypes\r\n"
    "\r\n"
    "//\tThe calling convention is changed to \"stdcall\", make sure Exported is \r\n"
    "//\tdefined as _stdcall in TABUWIN.H\r\n"
    "//========================================\r\n";

// The generated function answers TBWMSG_Info with the size of one table entry and the address of
// the first, but no count. It refers to Functions by name, so the table must stand before it in
// the source.
const char* const kMessageEntry =
    "BOOL Exported StdCall TBW32Message( TBWMsg msg, UINT wParam, DWORD lParam )\r\n"
    "{\r\n"
    "\tLPDLLInfo pDLL = (LPDLLInfo)lParam;\r\n"
    "\tswitch( msg )\r\n"
    "\t{\r\n"
    "\t\tcase TBWMSG_Init:\r\n"
    "\t\tcase TBWMSG_Term:\r\n"
    "\t\t\tbreak;\r\n"
    "\t\tcase TBWMSG_Info:\r\n"
    "\t\t\tpDLL->wVersion = TabuInterfaceVersion;\r\n"
    "\t\t\tpDLL->wSDSSize = sizeof( SelfDefStructure );\r\n"
    "\t\t\tpDLL->pSDS = &Functions[0];\r\n"
    "\t\t\treturn( TRUE );\r\n"
    "\t}\r\n"
    "\treturn( FALSE );\r\n"
    "}\r\n";
}

// Of the compiler types only ctMicrosoft is tested for; another value gives the text without the
// _MSC_VER block.
std::string AddinSourceText(const TAddinChoices& choices)
{
    const TFunctionList& functions = *choices.functions;
    std::string text;
    if (choices.compilerType == ctMicrosoft)
        text += "\r\n#ifndef _MSC_VER\r\n\t#define _MSC_VER\r\n#endif\r\n\r\n";
    text += "//includes and globals\r\n#include <windows.h>\r\n#include \"tabuwin.h\"\t//Assumed in directory path\r\n";
    text += Banner("//\tAdd-in function prototypes\r\n");
    // The declarations come before the table because the table takes each function's address,
    // while the bodies follow only at the end.
    for (const auto& function : functions)
        text += FunctionPrototype(*function, choices.compilerType) + ";\r\n";
    text += Banner("//\tDLLEntryPoint\r\n//\tThis function is required by Windows\r\n");
    text += kEntryPoint;
    text += Banner("//   TBW Prescribed Header Data\r\n") + "\r\n";
    text += "SelfDefStructure Functions[] = {\r\n";
    for (const auto& function : functions)
        text += TableEntry(*function);
    // The NULL entry marks the end of the list for its reader. It is written even without
    // functions, so &Functions[0] has an entry to point at.
    text += "{\r\nNULL, NULL\t//Always NULL terminate the list\r\n}\r\n};\r\n";
    text += kMessageEntryComment;
    text += kMessageEntry;
    for (const auto& function : functions)
        text += FunctionBody(*function, choices.compilerType);
    return text;
}

// The EXPORTS names must match the functions in the source, so both texts have to be made from the
// same choices.
std::string AddinDefinitionText(const TAddinChoices& choices)
{
    std::string library;
    // The library name is the project name in capitals: "myAddin" gives MYADDIN. The cast to
    // unsigned char is needed because toupper is undefined for negative char values.
    for (char c : choices.projectName)
        library += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string text = "LIBRARY\t\t" + library +
                       "\r\n\r\nDESCRIPTION\t'Third Party Add-in DLL for TBW7'"
                       "\r\n\r\nCODE\t\tPRELOAD MOVEABLE DISCARDABLE"
                       "\r\n\r\nDATA\t\tPRELOAD MOVEABLE MULTIPLE"
                       "\r\n\r\nHEAPSIZE\t4096"
                       "\r\n\r\nEXPORTS\t"
                       "TBW32Message\r\n";
    // Ordinals follow the list order: Sum and Avg get @100 and @101. Deleting Sum would give Avg
    // @100 the next time the file is generated.
    int ordinal = 100;
    for (const auto& function : *choices.functions)
        text += "\t" + function->Name + "\t@" + std::to_string(ordinal++) + "\r\n";
    return text;
}

}
