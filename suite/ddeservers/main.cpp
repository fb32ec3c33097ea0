// ddeservers_standin [--lexaro] [--pair <service>|<topic>]... [--refuse-connect]
//                    [--refuse-transactions] [--repeat-requests <n>]
//                    [--item <service>|<topic>|<item>=<text>]... [--log <file>]
// Serves the suite applications' DDE services until its window "DDE servers
// stand-in" is closed; the window shows once the services are registered.
#include "suite/ddeservers/dde_servers.h"

#include "suite/arguments/program_arguments.h"

#include <windows.h>

#include <cstdlib>
#include <string>

namespace {
const char USAGE[] = "Usage: ddeservers_standin [--lexaro] [--pair <service>|<topic>]... [--refuse-connect] "
                     "[--refuse-transactions] "
                     "[--repeat-requests <n>] [--item <service>|<topic>|<item>=<text>]... [--log <file>]";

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
    std::vector<std::string> arguments = ProgramArguments();
    bool valid = true;
    for (size_t i = 0; i < arguments.size() && valid; ++i) {
        const std::string& argument = arguments[i];
        bool hasValue = i + 1 < arguments.size();
        if (argument == "--lexaro")
            options.withWordProcessor = true;
        else if (argument == "--pair" && hasValue)
            valid = AddPair(options, arguments[++i]);
        else if (argument == "--refuse-connect")
            options.refuseConnections = true;
        else if (argument == "--refuse-transactions")
            options.refuseTransactions = true;
        else if (argument == "--repeat-requests" && hasValue)
            valid = (options.requestRepeat = std::atoi(arguments[++i].c_str())) > 0;
        else if (argument == "--item" && hasValue)
            valid = options.items.storeDefinition(arguments[++i]);
        else if (argument == "--log" && hasValue)
            options.logFile = arguments[++i];
        else
            valid = false;
    }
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
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("DdeServersStandIn", "DDE servers stand-in", WS_OVERLAPPEDWINDOW, 0, 0, 360, 90,
                                nullptr, nullptr, instance, nullptr);
    HWND note = CreateWindowA("STATIC", "Serving the suite's DDE services. Close this window to stop them.",
                              WS_CHILD | WS_VISIBLE, 10, 12, 330, 36, window, nullptr, instance, nullptr);
    SendMessageA(note, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // Shown without taking the activation: there is nothing to type into.
    ShowWindow(window, SW_SHOWNOACTIVATE);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    StopDdeServers();
    return 0;
}
