#pragma once
// One row of a filter table: the record-type table here and the LX page's
// document table share it. A row with an empty name ends a table.
#include "platform/platform_types.h"

struct FilterRow
{
    const char* name;
    DWORD mask1;
    DWORD mask2;
};
