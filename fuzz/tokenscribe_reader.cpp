/*
 * Adapts GetTknParm to the ParameterReader interface by translating its result codes.
 */
#include "parameter_readers.h"

#include "fuzz_checks.h"

#include "inserters/tokenscribe/parm_reader.h"

namespace {
ParmRead Read(LPSTR args, LPSTR value)
{
    switch (GetTknParm(args, value)) {
    case kTknParmRead: return ParmRead::Read;
    case kTknParmLeftOut: return ParmRead::LeftOut;
    case kTknParmBad: return ParmRead::Bad;
    }
    // Reached only when GetTknParm returns a value no case names.
    Broken("a parameter reader answers one of its three results");
}
}

const ParameterReader kTokenscribeReader = {"tokenscribe", kTknParmMax, Read};
