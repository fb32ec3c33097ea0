#include "suitelink/binding/shared_core.h"

CoreProcs g_core = {};
