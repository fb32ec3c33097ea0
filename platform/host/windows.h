#pragma once
// The native build's <windows.h>, for the suite's published headers: the
// platform header's types, nothing more.
#include "platform/platform_types.h"
