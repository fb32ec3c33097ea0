#pragma once
// tracewell's and tokenscribe's parameter readers behind one face: their
// headers give the same names different limits, so each is reached from a
// file of its own.
#include "platform/platform_types.h"

#include <cstddef>

enum class ParmRead
{
    Bad,
    Read,
    LeftOut,
};

struct ParameterReader
{
    const char* name;
    // The longest value; the value buffer holds one more byte.
    size_t valueMax;
    ParmRead (*read)(LPSTR args, LPSTR value);
};

extern const ParameterReader kTracewellReader;
extern const ParameterReader kTokenscribeReader;
