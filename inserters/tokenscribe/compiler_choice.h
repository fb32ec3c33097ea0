#pragma once
// The development environment the user chose, kept in the registry across
// runs (HKLM\SOFTWARE\Brindle\SDK\Token Code Generator, "Compiler Type").
#include "platform/platform_types.h"

#define COMPILER_CHOICE_KEY "SOFTWARE\\Brindle\\SDK\\Token Code Generator"
#define COMPILER_CHOICE_VALUE "Compiler Type"

// Also the radio-button ids of the compiler dialog.
enum Compiler
{
    kCompilerVisualCpp = 100,  // C
    kCompilerBorland = 101,    // C
    kCompilerDelphi = 102,     // Pascal
};

// The chosen compiler; 0 before any choice.
extern int g_compiler;

bool IsCompiler(int value);

// The stored choice (Windows build); 0 when there is none, or when the value
// is not a 4-byte number naming one of the three compilers.
int ReadCompilerType();
BOOL WriteCompilerType(int compiler);
