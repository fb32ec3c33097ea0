// lexaro_standin [--v6] [--no-v7] [--fail-save] [--silent-save] [--log <file>] [--extension <library>] <document>
// Serves the word processor's macro service until its window "Lexaro stand-in"
// is closed; FileSave copies <document> to the path the command names. With
// --extension the window hosts that extension library: its menu items are on
// the window's menu bar. Without it, the libraries of the per-user extension
// list are loaded as the word processor loads them at start, and the window
// shows their menus and buttons and which of them could not be loaded.
#include "macro_server.h"
#include "suite/exthost/application_frame.h"
#include "suite/wordprocessor/extension_list.h"
#include "suite/wordprocessor/extension_replies.h"
#include "suite/wordprocessor/extensions_frame.h"

#include "suite/arguments/program_arguments.h"

#include <windows.h>

#include <string>

namespace {
const char kTitle[] = "Lexaro stand-in";
const char kUsage[] =
    "Usage: lexaro_standin [--v6] [--no-v7] [--fail-save] [--silent-save] [--log <file>] [--extension <library>] "
    "<document>";

bool ServesMacros(const MacroServerOptions& options)
{
    return !options.savedDocument.empty() || options.failSaves || options.silentSaves;
}

bool ParseOptions(MacroServerOptions& options, std::string& extension, bool hasList)
{
    std::vector<std::string> arguments = ProgramArguments();
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--v6")
            options.serveVersion6 = true;
        else if (argument == "--no-v7")
            options.serveVersion7 = false;
        else if (argument == "--fail-save")
            options.failSaves = true;
        else if (argument == "--silent-save")
            options.silentSaves = true;
        else if (argument == "--log" && i + 1 < arguments.size())
            options.logFile = arguments[++i];
        else if (argument == "--extension" && i + 1 < arguments.size())
            extension = arguments[++i];
        else
            options.savedDocument = argument;
    }
    return ServesMacros(options) || !extension.empty() || hasList;
}

LRESULT CALLBACK StandInWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int RunWithExtension(const MacroServerOptions& options, const std::string& extension)
{
    ExtensionHost host("Lexaro");
    ScriptWordProcessorReplies(host, options.savedDocument);
    ApplicationFrame frame{host};
    if (!OpenApplicationFrame(frame, kTitle, extension))
        return 1;
    if (ServesMacros(options) && !StartMacroServer(options))
        return 1;
    int result = RunApplicationFrame(frame);
    StopMacroServer();
    return result;
}

int RunWithList(const MacroServerOptions& options, const std::vector<ListedExtension>& list)
{
    ExtensionsFrame frame(kTitle, options.savedDocument);
    if (!frame.Open(list))
        return 1;
    if (ServesMacros(options) && !StartMacroServer(options))
        return 1;
    int result = frame.Run();
    StopMacroServer();
    return result;
}
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    MacroServerOptions options;
    std::string extension;
    std::vector<ListedExtension> list = ReadExtensionList();
    if (!ParseOptions(options, extension, !list.empty())) {
        MessageBoxA(nullptr, kUsage, kTitle, MB_OK);
        return 2;
    }
    if (!extension.empty())
        return RunWithExtension(options, extension);
    if (!list.empty())
        return RunWithList(options, list);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = StandInWndProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "LexaroStandIn";
    RegisterClassA(&windowClass);
    CreateWindowA("LexaroStandIn", kTitle, WS_OVERLAPPED, 0, 0, 200, 80, nullptr, nullptr, instance,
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
