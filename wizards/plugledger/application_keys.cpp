#include "wizards/plugledger/application_keys.h"

namespace plugledger {

namespace {

const ApplicationKey kApplications[kApplicationCount] = {
    {"Lexaro", "Software\\Brindle\\Lexaro\\7\\Third Party"},
    {"Vizmora", "Software\\Brindle\\Vizmora\\7\\Third Party"},
};

}

const ApplicationKey& ApplicationOfIndex(int index)
{
    return kApplications[index - 1];
}

const ApplicationKey* ApplicationOfRoot(const std::string& rootText)
{
    for (const ApplicationKey& application : kApplications)
        if (rootText == application.rootText)
            return &application;
    return nullptr;
}

std::string EntryName(int number)
{
    return "DLL" + std::to_string(number);
}

int ProposedEntryNumber(int shownCount, const std::function<bool(int number)>& isFree)
{
    int next = shownCount + 1;
    if (next <= kMaxEntries && isFree(next))
        return next;
    for (int number = 1; number <= kMaxEntries; ++number)
        if (isFree(number))
            return number;
    return 0;
}

}
