#pragma once
// Test helpers for autoscribe's module state: the target environment, the
// shared code's string copies and a command library with enumerations.
#include "test_targets.h"

#include <windows.h>

#include <vector>

// Sets the one target flag (and its title id); clears replaying.
void SelectTarget(Target target);

// Binds K6azTowz and K6wzToaz to copies made as the shared code makes them.
void BindStringCopies();

// The library of fake_command_library.h put into the shared procedures. It
// records the parameter ordinals asked for.
void BindFakeCommandLibrary();
std::vector<int> FakeOrdinalsAsked();
// Look-ups opened and not yet released (commands and libraries).
int FakeOpenHandles();
