#include "compiler_choice.h"

int g_compiler = 0;

bool IsCompiler(int value)
{
    return value >= kCompilerVisualCpp && value <= kCompilerDelphi;
}
