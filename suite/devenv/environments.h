#pragma once
// The development environments the stand-in program opens, by the name its
// --env argument gives: each with its title and the layout it opens.
#include "suite/devenv/devenv_windows.h"

#include <functional>
#include <string>
#include <vector>

struct DevEnvKind
{
    std::string name;   // as --env takes it
    std::string title;  // as the program's window names it
    std::function<DevEnv(DevEnvWindows&)> open;
};

// Visual C++, Borland C++, Delphi with its app builder, Visual Basic,
// Tabulon, Excel and Ledgerine.
const std::vector<DevEnvKind>& DevEnvKinds();
// The kind of that name, or NULL.
const DevEnvKind* FindDevEnvKind(const std::string& name);
