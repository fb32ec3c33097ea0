#pragma once
// tracewell's parameter reader: takes the next parameter off the front of an
// argument text such as "3,\"a b\",,-1)".
#include "platform/platform_types.h"

// A value is at most this long; value must hold it and its terminator.
constexpr int kTknParmMax = 51;

enum TknParmResult : WORD
{
    kTknParmBad = 0,      // an opening quote without a closing one
    kTknParmRead = 1,     // value holds the parameter ("" for two adjacent quotes)
    kTknParmLeftOut = 2,  // nothing before the separator; args unchanged, value ""
};

// A quoted value runs to the next double quote; a bare value is a run of
// letters, digits and '.', after one optional '+' or '-'. A longer value
// keeps its first kTknParmMax characters, and all of it is taken off args.
// Says nothing itself.
WORD ReadTknParm(LPSTR args, LPSTR value);

// ReadTknParm, and a missing closing quote shown on the Send Token dialog's
// status line (Windows build).
WORD GetTknParm(LPSTR args, LPSTR value);
