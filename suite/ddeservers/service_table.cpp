#include "service_table.h"

std::vector<ServicePair> SuiteServicePairs(bool withWordProcessor)
{
    std::vector<ServicePair> pairs = {
        {"TBW", "System"},       {"Mailmesh", "Command"}, {"Vizmora", "Command"},
        {"Vellumark", "System"}, {"LXCT", "RunMacro"},    {"RQWIN", "Command"},
    };
    if (withWordProcessor)
        pairs.insert(pairs.begin(), {"LXWin7_Macros", "Commands"});
    return pairs;
}
