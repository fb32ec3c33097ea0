#include "suite/arguments/program_arguments.h"

#include <windows.h>
#include <shellapi.h>

std::string AnsiText(const wchar_t* text)
{
    int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return std::string();
    std::string ansi(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &ansi[0], size, nullptr, nullptr);
    ansi.resize(size - 1);
    return ansi;
}

std::vector<std::string> ProgramArguments()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i)
        result.push_back(AnsiText(arguments[i]));
    LocalFree(arguments);
    return result;
}
