#include "suite/devenv/environments.h"

const std::vector<DevEnvKind>& DevEnvKinds()
{
    static const std::vector<DevEnvKind> kinds = {
        {"visualcpp", "Visual C++", [](DevEnvWindows& windows) { return windows.openVisualCpp(); }},
        {"borland", "Borland C++", [](DevEnvWindows& windows) { return windows.openBorlandCpp(); }},
        {"delphi", "Delphi", [](DevEnvWindows& windows) { return windows.openDelphi(); }},
        {"visualbasic", "Visual Basic", [](DevEnvWindows& windows) { return windows.openVisualBasic(); }},
        {"tabulon", "Tabulon", [](DevEnvWindows& windows) { return windows.openTabulon(); }},
        {"excel", "Excel", [](DevEnvWindows& windows) { return windows.openExcel(); }},
        {"ledgerine", "Ledgerine", [](DevEnvWindows& windows) { return windows.openLedgerine(); }},
    };
    return kinds;
}

const DevEnvKind* FindDevEnvKind(const std::string& name)
{
    for (const DevEnvKind& kind : DevEnvKinds())
        if (kind.name == name)
            return &kind;
    return nullptr;
}
