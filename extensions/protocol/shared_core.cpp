#include "extensions/protocol/shared_core.h"

CoreProcs g_core = {};
