#pragma once
// Test helpers for autoscribe's module state: the target environment, the
// shared code's string copies and a command library with enumerations.
#include <windows.h>

#include <string>
#include <vector>

enum class Target
{
    Delphi,
    VisualBasic,
    Tabulon,
    Excel,
    Ledgerine
};

// Sets the one target flag (and its title id); clears replaying.
void SelectTarget(Target target);

// Binds K6azTowz and K6wzToaz to copies made as the shared code makes them.
void BindStringCopies();

// A look-up table of command library "Lexaro" put into the shared procedures:
// Justify's parameter 0 knows Left! 0, Center! 1, Right! 2; Align's
// parameter 1 knows Top! 7. It records the parameter ordinals asked for.
void BindFakeCommandLibrary();
std::vector<int> FakeOrdinalsAsked();
// Look-ups opened and not yet released (commands and libraries).
int FakeOpenHandles();
