#pragma once
// tokenscribe's parameter reader: takes the next parameter off the front of
// an argument text such as "3,\"a b\",,1.5)".
#include "platform/platform_types.h"

// A value is at most this long; value must hold it and its terminator.
constexpr int kTknParmMax = 127;

enum TknParmResult : WORD
{
    kTknParmBad = 0,      // an opening quote without a closing one, or a value over kTknParmMax
    kTknParmRead = 1,     // value holds the parameter ("" for two adjacent quotes)
    kTknParmLeftOut = 2,  // nothing before the separator; args unchanged, value ""
};

// A quoted value runs to the next double quote; a bare value is a run of
// letters, digits and '.', after one optional '+' or '-'. What follows the
// value moves to the front of args.
WORD GetTknParm(LPSTR args, LPSTR value);
