#include "tests/inserters/tokenscribe/table_command_calls.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
std::string ReadCommandTable()
{
    std::ifstream file(SCRIBE_COMMANDS_FILE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

TableCommandCalls::TableCommandCalls() : table(ReadCommandTable()) {}

KPIDCOMMAND TableCommandCalls::KpidCommandFindByName(HINSTANCE library, WORD, LPCWSTR name)
{
    if (library != Library())
        return nullptr;
    std::wstring wide;
    for (const WCHAR* c = name; *c != 0; ++c)
        wide += static_cast<wchar_t>(*c);
    KPIDCOMMAND command = FindCommandByName(table, wide).release();
    if (command != nullptr)
        open.insert(command);
    return command;
}

WORD TableCommandCalls::KpidCommandGetID(KPIDCOMMAND command)
{
    return Open(command).id;
}

WORD TableCommandCalls::KpidCommandGetType(KPIDCOMMAND command)
{
    Open(command);
    return 0;
}

WORD TableCommandCalls::KpidCommandGetParamCount(KPIDCOMMAND command)
{
    return static_cast<WORD>(Open(command).params.size());
}

void TableCommandCalls::KpidCommandRelease(KPIDCOMMAND command)
{
    Open(command);
    open.erase(command);
    delete command;
}

KPIDPARAM TableCommandCalls::KpidParamFindByOrdinal(KPIDCOMMAND command, WORD ordinal)
{
    KPIDCOMMANDOBJ& found = Open(command);
    return ordinal < found.params.size() ? &found.params[ordinal] : nullptr;
}

WORD TableCommandCalls::KpidParamGetFlags(KPIDPARAM parameter)
{
    return parameter->flags;
}

int TableCommandCalls::KpidParamGetType(KPIDPARAM parameter)
{
    return parameter->type;
}

void TableCommandCalls::K6azTowz(LPCSTR source, LPWSTR destination)
{
    do
        *destination++ = static_cast<unsigned char>(*source);
    while (*source++ != '\0');
}

WORD TableCommandCalls::FindProductAtom(LPCSTR)
{
    return 0;
}

void TableCommandCalls::RaiseInserter() {}

HINSTANCE TableCommandCalls::Library()
{
    return reinterpret_cast<HINSTANCE>(&table);
}

KPIDCOMMANDOBJ& TableCommandCalls::Open(KPIDCOMMAND command)
{
    if (open.count(command) == 0) {
        UsedWhenNotOpen();
        std::abort();
    }
    return *command;
}
