/*
 * Builds the sources of both checks as plain strings and touches no files. The C++ and Pascal
 * writers walk a unit's declarations in the same order and switch on the same kinds, so a line
 * format changed in one has to change in the other. The C++ side questions the header through
 * sizeof, offsetof and template matching, the Pascal side questions the unit through SizeOf and
 * address differences.
 */
#include "layout_check.h"

#include "pascal_types.h"
#include "pascal_unit.h"
#include "record_fields.h"

namespace pascal_units {

namespace {
// Signature has no general definition, so a function type of neither convention fails to compile
// instead of printing a line. SizeOf<void> is specialized because sizeof(void) is not valid C++;
// its 0 is what the Pascal check prints for a procedure. With no parameters the line ends after
// the result size.
const char kCppHelpers[] = R"(// Written by header_to_pascal: how the C++ checks print a function type.
#pragma once
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <utility>

template <typename T> inline unsigned SizeOf() { return sizeof(T); }
template <> inline unsigned SizeOf<void>() { return 0; }

inline void PrintFunction(const char* name, const char* convention, unsigned result, std::initializer_list<unsigned> sizes)
{
    std::printf("function %s %s %u", name, convention, result);
    for (unsigned size : sizes)
        std::printf(" %u", size);
    std::printf("\n");
}

template <typename F> struct Signature;
template <typename R, typename... A> struct Signature<R(__stdcall *)(A...)>
{
    static void Print(const char* name)
    {
        PrintFunction(name, "stdcall", SizeOf<R>(), std::initializer_list<unsigned>{unsigned(sizeof(A))...});
    }
};
template <typename R, typename... A> struct Signature<R(__cdecl *)(A...)>
{
    static void Print(const char* name)
    {
        PrintFunction(name, "cdecl", SizeOf<R>(), std::initializer_list<unsigned>{unsigned(sizeof(A))...});
    }
};
)";

// Must match the name under which the main program writes the helpers, since the generated checks
// include them by it.
const char kCppHelpersName[] = "function_signature.h";

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}
}

std::string WriteCppCheck(const TranslatedUnit& unit)
{
    std::string out = "// Written by header_to_pascal: what the C++ compiler makes of " + unit.header +
                      "; the Pascal check\n// prints the same lines from the unit " + unit.unitName + ".\n";
    out += "#include " + Quoted(unit.header) + "\n\n#include \"" + kCppHelpersName + "\"\n\nvoid Check" + unit.unitName +
           "()\n{\n";
    for (const Declaration& declaration : unit.declarations) {
        const std::string& name = declaration.name;
        switch (declaration.kind) {
        case Declaration::Kind::Constant:
            // Numbers pass through a signed 64-bit type in both checks, so an unsigned 0xFFFFFFFF
            // prints as 4294967295 and not as -1.
            if (IsTextConstant(declaration))
                out += "    std::printf(\"constant " + name + " \\\"%s\\\"\\n\", " + name + ");\n";
            else
                out += "    std::printf(\"constant " + name + " %lld\\n\", static_cast<long long>(" + name + "));\n";
            break;
        case Declaration::Kind::Record:
            out += "    std::printf(\"record " + name + " %u\\n\", unsigned(sizeof(" + name + ")));\n";
            // cPath is the way to the field in C, and both checks print it, even where Pascal
            // reaches the field under another name. std::declval stands inside sizeof, so no
            // record is constructed.
            for (const RecordField& field : AllFields(FlattenMembers(declaration.members)))
                out += "    std::printf(\"field " + name + "." + field.cPath + " %u %u\\n\", unsigned(offsetof(" +
                       name + ", " + field.cPath + ")), unsigned(sizeof(std::declval<" + name + "&>()." +
                       field.cPath + ")));\n";
            break;
        case Declaration::Kind::Alias:
            out += "    std::printf(\"type " + name + " %u\\n\", unsigned(sizeof(" + name + ")));\n";
            break;
        case Declaration::Kind::FunctionType:
            // The name stands for the function type itself; the added * makes the pointer type
            // that Signature matches.
            out += "    Signature<" + name + " *>::Print(" + Quoted(name) + ");\n";
            break;
        }
    }
    return out + "}\n";
}

std::string WriteCppCheckHelpers()
{
    return kCppHelpers;
}

std::string WriteCppCheckMain(const std::vector<TranslatedUnit>& units)
{
    std::string out = "// Written by header_to_pascal: the checks of the units, in order.\n";
    // The Check functions live in sources of their own, so main has to declare them before calling
    // them.
    for (const TranslatedUnit& unit : units)
        out += "void Check" + unit.unitName + "();\n";
    out += "\nint main()\n{\n";
    for (const TranslatedUnit& unit : units)
        out += "    Check" + unit.unitName + "();\n";
    return out + "}\n";
}

std::string WritePascalCheck(const std::vector<TranslatedUnit>& units)
{
    std::string out = "{Written by header_to_pascal: prints from the units what the C++ check prints from\n"
                      " their headers.}\nprogram UnitsCheck;\n\n{$APPTYPE CONSOLE}\n\nuses\n\tWindows, Messages";
    for (const TranslatedUnit& unit : units)
        out += ", " + unit.unitName;
    out += ";\n";
    for (const TranslatedUnit& unit : units) {
        PascalTypes types(unit.declarations);
        std::string variables;
        std::string body;
        int records = 0;
        for (const Declaration& declaration : unit.declarations) {
            const std::string& name = declaration.name;
            // The unit prefix keeps a name from resolving to the same name in another used unit.
            std::string qualified = unit.unitName + "." + name;
            switch (declaration.kind) {
            case Declaration::Kind::Constant:
                if (IsTextConstant(declaration))
                    body += "\tWriteLn('constant " + name + " \"', " + qualified + ", '\"');\n";
                else
                    body += "\tWriteLn('constant " + name + " ', Int64(" + qualified + "));\n";
                break;
            case Declaration::Kind::Record: {
                // The variables R1, R2 and so on give the field lines something to take addresses
                // of; the numbering restarts for each unit.
                std::string variable = "R" + std::to_string(++records);
                variables += "\t" + variable + ": " + qualified + ";\n";
                body += "\tWriteLn('record " + name + " ', SizeOf(" + qualified + "));\n";
                for (const RecordField& field : AllFields(FlattenMembers(declaration.members))) {
                    // The offset is the field's address minus the variable's: a field 4 bytes into
                    // R1 prints 4, as offsetof does.
                    std::string member = variable + "." + field.name;
                    body += "\tWriteLn('field " + name + "." + field.cPath + " ', PtrUInt(@" + member +
                            ") - PtrUInt(@" + variable + "), ' ', SizeOf(" + member + "));\n";
                }
                break;
            }
            case Declaration::Kind::Alias:
                body += "\tWriteLn('type " + name + " ', SizeOf(" + qualified + "));\n";
                break;
            case Declaration::Kind::FunctionType: {
                bool procedure = declaration.type.name == "void" && declaration.type.pointers == 0;
                // A stdcall type F with a DWORD result and one WORD parameter prints "function F
                // stdcall 4 2", the same line PrintFunction writes.
                body += "\tWriteLn('function " + name + (declaration.stdcall ? " stdcall " : " cdecl ") + "', " +
                        (procedure ? "0" : "SizeOf(" + types.Named(declaration.type) + ")");
                for (const Parameter& parameter : declaration.parameters)
                    body += ", ' ', SizeOf(" + types.Named(parameter.type) + ")";
                body += ");\n";
                break;
            }
            }
        }
        out += "\nprocedure Check" + unit.unitName + ";\n";
        // Pascal does not accept a var heading with nothing declared under it.
        if (!variables.empty())
            out += "var\n" + variables;
        out += "begin\n" + body + "end;\n";
    }
    out += "\nbegin\n";
    for (const TranslatedUnit& unit : units)
        out += "\tCheck" + unit.unitName + ";\n";
    return out + "end.\n";
}

}
