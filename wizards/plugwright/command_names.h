#pragma once
// The names of an application's commands, read from its command library:
// the library named in the registry, its list of command ids (resource type
// "#31971"), and each id's name through the shared code.
#include "wizards/plugwright/project_choices.h"

#include <string>
#include <vector>

namespace plugwright {

enum class TCommandListResult
{
    Listed,
    LibraryMissing,
    IndexMissing,
};

// The label over the list: "Lexaro Commands:" or "Vizmora Commands:".
std::string CommandListLabel(TargetApplication application);
// names: in the order of the id list, without ids the library does not know
// and names that begin with '?'. Needs the bound shared code.
TCommandListResult ReadCommandNames(TargetApplication application, std::vector<std::string>& names);

}
