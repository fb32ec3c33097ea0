#pragma once
// The commands of a command library's definition resource: a readable table,
// one command a line (see suite/commandlibs/lexaro_commands.txt):
//   id name type[:flags][{name=value,...}] ...
// The handles of the product-ID library point at these records.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

struct KPIDENUMOBJ
{
    std::wstring name;
    int value = 0;
};

struct KPIDPARAMOBJ
{
    int type = 0;
    WORD flags = 0;
    std::vector<KPIDENUMOBJ> enumeration;
};

struct KPIDCOMMANDOBJ
{
    WORD id = 0;
    std::wstring name;
    std::vector<KPIDPARAMOBJ> params;
};

// One line of the table; nothing for blank lines, comments ('#'), ids listed
// without a command (name "-") and lines that do not follow the form.
std::unique_ptr<KPIDCOMMANDOBJ> ParseCommandLine(const std::string& line);

// The first command of the table text with that id, or that name (compared
// without regard to case); nothing when there is none.
std::unique_ptr<KPIDCOMMANDOBJ> FindCommandById(const std::string& table, WORD id);
std::unique_ptr<KPIDCOMMANDOBJ> FindCommandByName(const std::string& table, const std::wstring& name);

// Names of the suite compared as its look-ups do: ASCII letters without
// regard to case.
bool SameNameIgnoringCase(const std::wstring& left, const std::wstring& right);
