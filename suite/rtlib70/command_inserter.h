#pragma once
// The command inserter's module-level side: the module its dialog template
// lives in, and the dialog's end when the library is unloaded.
#include <windows.h>

void SetInserterModule(HINSTANCE module);
void CloseInserterOnUnload();
