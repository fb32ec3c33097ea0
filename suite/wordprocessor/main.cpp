// lexaro_standin [--v6] [--no-v7] [--fail-save] [--silent-save] [--log <file>] <document>
// Serves the word processor's macro service until its window "Lexaro stand-in"
// is closed; FileSave copies <document> to the path the command names.
#include "macro_server.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {
std::string Narrow(const wchar_t* text)
{
    char buffer[MAX_PATH * 2] = "";
    WideCharToMultiByte(CP_ACP, 0, text, -1, buffer, sizeof buffer, nullptr, nullptr);
    return buffer;
}

bool ParseOptions(MacroServerOptions& options)
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) {
        std::string argument = Narrow(arguments[i]);
        if (argument == "--v6")
            options.serveVersion6 = true;
        else if (argument == "--no-v7")
            options.serveVersion7 = false;
        else if (argument == "--fail-save")
            options.failSaves = true;
        else if (argument == "--silent-save")
            options.silentSaves = true;
        else if (argument == "--log" && i + 1 < count)
            options.logFile = Narrow(arguments[++i]);
        else
            options.savedDocument = argument;
    }
    LocalFree(arguments);
    return !options.savedDocument.empty() || options.failSaves || options.silentSaves;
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
    MacroServerOptions options;
    if (!ParseOptions(options)) {
        MessageBoxA(nullptr, "Usage: lexaro_standin [--v6] [--no-v7] [--fail-save] [--silent-save] [--log <file>] <document>",
                    "Lexaro stand-in", MB_OK);
        return 2;
    }
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = StandInWndProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "LexaroStandIn";
    RegisterClassA(&windowClass);
    CreateWindowA("LexaroStandIn", "Lexaro stand-in", WS_OVERLAPPED, 0, 0, 200, 80, nullptr, nullptr, instance,
                  nullptr);
    if (!StartMacroServer(options))
        return 1;

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    StopMacroServer();
    return 0;
}
