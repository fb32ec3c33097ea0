// ddeservers_standin [--lexaro] [--pair <service>|<topic>]... [--refuse-connect]
//                    [--refuse-transactions] [--repeat-requests <n>]
//                    [--item <service>|<topic>|<item>=<text>]... [--log <file>]
// Serves the suite applications' DDE services until its window "DDE servers
// stand-in" is closed; the window appears once the services are registered.
#include "suite/ddeservers/dde_servers.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>

namespace {
const char USAGE[] = "Usage: ddeservers_standin [--lexaro] [--pair <service>|<topic>]... [--refuse-connect] "
                     "[--refuse-transactions] "
                     "[--repeat-requests <n>] [--item <service>|<topic>|<item>=<text>]... [--log <file>]";

std::string Narrow(const wchar_t* text)
{
    int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(size > 0 ? size : 1, '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, &narrow[0], size, nullptr, nullptr);
    narrow.resize(lstrlenA(narrow.c_str()));
    return narrow;
}

bool AddPair(DdeServersOptions& options, const std::string& pair)
{
    size_t bar = pair.find('|');
    if (bar == std::string::npos || bar == 0 || bar + 1 == pair.size())
        return false;
    options.extraPairs.push_back({pair.substr(0, bar), pair.substr(bar + 1)});
    return true;
}

bool ParseOptions(DdeServersOptions& options)
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    bool valid = true;
    for (int i = 1; i < count && valid; ++i) {
        std::string argument = Narrow(arguments[i]);
        bool hasValue = i + 1 < count;
        if (argument == "--lexaro")
            options.withWordProcessor = true;
        else if (argument == "--pair" && hasValue)
            valid = AddPair(options, Narrow(arguments[++i]));
        else if (argument == "--refuse-connect")
            options.refuseConnections = true;
        else if (argument == "--refuse-transactions")
            options.refuseTransactions = true;
        else if (argument == "--repeat-requests" && hasValue)
            valid = (options.requestRepeat = std::atoi(Narrow(arguments[++i]).c_str())) > 0;
        else if (argument == "--item" && hasValue)
            valid = options.items.storeDefinition(Narrow(arguments[++i]));
        else if (argument == "--log" && hasValue)
            options.logFile = Narrow(arguments[++i]);
        else
            valid = false;
    }
    LocalFree(arguments);
    return valid;
}

LRESULT CALLBACK StandInWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    DdeServersOptions options;
    if (!ParseOptions(options)) {
        MessageBoxA(nullptr, USAGE, "DDE servers stand-in", MB_OK);
        return 2;
    }
    if (!StartDdeServers(options))
        return 1;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = StandInWndProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "DdeServersStandIn";
    RegisterClassA(&windowClass);
    CreateWindowA("DdeServersStandIn", "DDE servers stand-in", WS_OVERLAPPED, 0, 0, 200, 80, nullptr, nullptr,
                  instance, nullptr);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    StopDdeServers();
    return 0;
}
