#pragma once
// The stand-in program's own window "<environment> stand-in": where the
// document is saved and its "&Save" button (id 1). Without a path, Save asks
// for one first. Destroying the window ends the program's loop.
#include "suite/devenv/typed_document.h"

#include <windows.h>

#include <string>

const int kSaveButtonId = 1;

HWND CreateSaveWindow(HINSTANCE instance, const std::string& environmentTitle, TypedDocument& document);
