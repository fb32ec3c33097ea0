#pragma once
// The five target environments as the tests name them, in the order of
// detection.
#include "inserters/autoscribe/target_environments.h"

enum class Target
{
    Delphi,
    VisualBasic,
    Tabulon,
    Excel,
    Ledgerine
};

inline const TargetEnvironment& EnvironmentOf(Target target)
{
    return kTargetEnvironments[static_cast<int>(target)];
}
