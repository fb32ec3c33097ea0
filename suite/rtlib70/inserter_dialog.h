#pragma once
// The command inserter's dialog template; its control ids are the published
// KMAC_ID_* of rtlib70.h.
#define IDD_COMMAND_INSERTER 100
