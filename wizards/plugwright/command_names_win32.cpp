#include "wizards/plugwright/command_names.h"

#include "wizards/plugwright/registry_list.h"
#include "wizards/plugwright/shared_code.h"

#include <windows.h>

namespace plugwright {

namespace {
struct ApplicationCommands
{
    const char* name;
    const char* idListResource;
};

const ApplicationCommands kApplications[] = {
    {"Lexaro", "#32577"},
    {"Vizmora", "#2604"},
};
const char kIdListType[] = "#31971";
const char kLanguageValue[] = "US";
const WORD kNameCharacters = 128;

void ReadNames(HMODULE library, ATOM atom, const WORD* ids, size_t count, std::vector<std::string>& names)
{
    const TSharedCode& code = g_sharedCode;
    for (size_t index = 0; index < count && ids[index] != 0; ++index) {
        KPIDCOMMAND command = code.KpidCommandFindByID(library, atom, ids[index]);
        if (!command)
            continue;
        WCHAR wide[kNameCharacters] = {};
        code.KpidCommandGetName(command, wide, kNameCharacters - 1);
        wide[kNameCharacters - 1] = 0;
        char text[kNameCharacters] = "";
        code.K6wzToaz(wide, text);
        if (text[0] != '?')
            names.push_back(text);
        code.KpidCommandRelease(command);
    }
}
}

std::string CommandListLabel(TargetApplication application)
{
    return std::string(kApplications[application].name) + " Commands:";
}

TCommandListResult ReadCommandNames(TargetApplication application, std::vector<std::string>& names)
{
    const ApplicationCommands& app = kApplications[application];
    ATOM atom = GlobalAddAtomA(app.name);
    std::string path =
        ReadRegistryListItem(std::string("Software\\Brindle\\Runetalk\\7\\PIDs\\") + app.name, kLanguageValue, 0);
    TCommandListResult result = TCommandListResult::LibraryMissing;
    HMODULE library = path.empty() ? nullptr : LoadLibraryA(path.c_str());
    if (library) {
        result = TCommandListResult::IndexMissing;
        HRSRC resource = FindResourceA(library, app.idListResource, kIdListType);
        HGLOBAL loaded = resource ? LoadResource(library, resource) : nullptr;
        const WORD* ids = loaded ? static_cast<const WORD*>(LockResource(loaded)) : nullptr;
        if (ids) {
            // The list ends at its zero id, and never past the resource.
            ReadNames(library, atom, ids, SizeofResource(library, resource) / sizeof(WORD), names);
            result = TCommandListResult::Listed;
        }
        if (loaded)
            FreeResource(loaded);
        FreeLibrary(library);
    }
    GlobalDeleteAtom(atom);
    return result;
}

}
