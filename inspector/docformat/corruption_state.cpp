#include "corruption_state.h"

WORD g_documentCorrupt = 0;
