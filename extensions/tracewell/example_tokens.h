#pragma once
// The example commands the Send Token dialog offers for each application.
#include <windows.h>

// Refills the combo box with the application's examples (none for an
// application other than "Lexaro" and "Vizmora") and selects the first in
// its sorted order.
void FillExampleTokens(HWND dialog, int controlId, LPCSTR application);
