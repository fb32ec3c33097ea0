#pragma once
// The program's boxes with an OK button, owned by the command inserter and
// brought to the front with it: typing leaves the development environment
// in front, and a box without owner could open behind its editor.
#include <windows.h>

void ShowInserterBox(LPCSTR text, LPCSTR caption);
