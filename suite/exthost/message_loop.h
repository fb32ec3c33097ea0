#pragma once
// A host's message loop until WM_QUIT: each message is offered to the shared
// code's dialog manager first, so the extensions' modeless dialogs take their
// keys; without the dialog manager the loop pumps plainly.
#include "suite/include/kdcore70.h"

void RunHostMessageLoop(PFN_DBMIsDialogMessage isDialogMessage);
