// The command, parameter and enumeration look-ups.  A look-up copies the
// command out of the library's table, so its handle stays valid after the
// library is freed; handles the library did not give out are refused.
#include "command_table.h"
#include "definition_resource.h"

#include "suite/include/rtlib70.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace {

std::mutex g_commandsLock;
std::set<KPIDCOMMAND> g_commands;

std::string DefinitionTable(HINSTANCE library)
{
    if (library == nullptr)
        return std::string();
    HRSRC resource = FindResourceA(library, MAKEINTRESOURCEA(KPID_DEFINITION_ID), RT_RCDATA);
    HGLOBAL loaded = resource ? LoadResource(library, resource) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr)
        return std::string();
    return std::string(bytes, SizeofResource(library, resource));
}

KPIDCOMMAND HandOut(std::unique_ptr<KPIDCOMMANDOBJ> command)
{
    if (!command)
        return nullptr;
    std::lock_guard<std::mutex> lock(g_commandsLock);
    return *g_commands.insert(command.release()).first;
}

bool IsHandedOut(KPIDCOMMAND command)
{
    std::lock_guard<std::mutex> lock(g_commandsLock);
    return command != nullptr && g_commands.count(command) != 0;
}

// A name without one trailing '!'.
std::wstring EnumerationStem(const std::wstring& name)
{
    if (!name.empty() && name.back() == L'!')
        return name.substr(0, name.size() - 1);
    return name;
}

void CopyName(const std::wstring& name, LPWSTR buffer, WORD capacity)
{
    if (buffer == nullptr || capacity == 0)
        return;
    size_t length = std::min<size_t>(name.size(), capacity - 1u);
    std::copy_n(name.begin(), length, buffer);
    buffer[length] = L'\0';
}

void EmptyName(LPWSTR buffer, WORD capacity)
{
    CopyName(std::wstring(), buffer, capacity);
}

} // namespace

extern "C" {

void WINAPI KpidLibraryGetName(HINSTANCE, LPWSTR buffer, WORD capacity)
{
    EmptyName(buffer, capacity);
}

KPIDCOMMAND WINAPI KpidCommandFindByName(HINSTANCE library, WORD, LPCWSTR name)
{
    if (name == nullptr)
        return nullptr;
    return HandOut(FindCommandByName(DefinitionTable(library), name));
}

KPIDCOMMAND WINAPI KpidCommandFindByID(HINSTANCE library, WORD, WORD tokenId)
{
    return HandOut(FindCommandById(DefinitionTable(library), tokenId));
}

void WINAPI KpidCommandGetName(KPIDCOMMAND command, LPWSTR buffer, WORD capacity)
{
    CopyName(IsHandedOut(command) ? command->name : std::wstring(), buffer, capacity);
}

WORD WINAPI KpidCommandGetID(KPIDCOMMAND command)
{
    return IsHandedOut(command) ? command->id : 0;
}

WORD WINAPI KpidCommandGetParamCount(KPIDCOMMAND command)
{
    return IsHandedOut(command) ? static_cast<WORD>(command->params.size()) : 0;
}

WORD WINAPI KpidCommandGetType(KPIDCOMMAND)
{
    return 0;
}

void WINAPI KpidCommandRelease(KPIDCOMMAND command)
{
    {
        std::lock_guard<std::mutex> lock(g_commandsLock);
        if (g_commands.erase(command) == 0)
            return;
    }
    delete command;
}

KPIDPARAM WINAPI KpidParamFindByOrdinal(KPIDCOMMAND command, WORD ordinal)
{
    if (!IsHandedOut(command) || ordinal >= command->params.size())
        return nullptr;
    return &command->params[ordinal];
}

int WINAPI KpidParamGetType(KPIDPARAM param)
{
    return param ? param->type : 0;
}

WORD WINAPI KpidParamGetFlags(KPIDPARAM param)
{
    return param ? param->flags : 0;
}

void WINAPI KpidParamGetName(KPIDPARAM, LPWSTR buffer, WORD capacity)
{
    EmptyName(buffer, capacity);
}

KPIDENUM WINAPI KpidParamEnumFindByName(KPIDCOMMAND command, KPIDPARAM param, LPCWSTR name)
{
    if (!IsHandedOut(command) || name == nullptr)
        return nullptr;
    auto owned = std::find_if(command->params.begin(), command->params.end(),
                              [param](const KPIDPARAMOBJ& candidate) { return &candidate == param; });
    if (owned == command->params.end())
        return nullptr;
    std::wstring wanted = EnumerationStem(name);
    for (KPIDENUMOBJ& entry : param->enumeration) {
        if (SameNameIgnoringCase(EnumerationStem(entry.name), wanted))
            return &entry;
    }
    return nullptr;
}

int WINAPI KpidParamEnumGetValue(KPIDENUM entry)
{
    return entry ? entry->value : KPID_NO_ENUM_VALUE;
}

void WINAPI KpidParamEnumGetName(KPIDENUM, LPWSTR buffer, WORD capacity)
{
    EmptyName(buffer, capacity);
}

WORD WINAPI KpidParamEnumCount(KPIDPARAM)
{
    return 0;
}

KPIDENUM WINAPI KpidParamEnumFindByOrdinal(KPIDPARAM, WORD)
{
    return nullptr;
}

int WINAPI RtlibTestOpenCommandCount(void)
{
    std::lock_guard<std::mutex> lock(g_commandsLock);
    return static_cast<int>(g_commands.size());
}

} // extern "C"
