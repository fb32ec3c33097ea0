/* xtapi.h - the suite's published extension interface in one include: the
 * shared-code core, the macro product-ID library, the command-inserter
 * library and the token protocol. */
#ifndef XTAPI_H
#define XTAPI_H

#include "kdcore70.h"
#include "rtlib70.h"
#include "cmdins70.h"
#include "sctypes.h"

#endif
