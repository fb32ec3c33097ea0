#include "standin_failure.h"

#include "suite/include/rtlib70.h"

#include <sstream>
#include <string>
#include <vector>

bool StandinMustFail(const char* entryName)
{
    DWORD size = GetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, nullptr, 0);
    if (size == 0)
        return false;
    std::vector<char> value(size);
    GetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, value.data(), size);
    std::string names(value.data());
    for (char& c : names) {
        if (c == ',')
            c = ';';
    }
    std::istringstream list(names);
    std::string name;
    while (std::getline(list, name, ';')) {
        if (name == entryName)
            return true;
    }
    return false;
}
