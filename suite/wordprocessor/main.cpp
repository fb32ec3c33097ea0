// lexaro_standin [--v6] [--no-v7] [--fail-save] [--silent-save] [--log <file>] [--extension <library>] <document>
// The word processor's window "Lexaro stand-in", until it is closed: it serves
// the word processor's macro service when a document is named (FileSave copies
// <document> to the path the command names) and hosts extension libraries,
// the one named with --extension or else those of the per-user extension
// list, loaded as the word processor loads them at start. The window shows
// their menus and buttons, which of them could not be loaded, and the
// document's third-party codes.
#include "macro_server.h"
#include "suite/wordprocessor/extension_list.h"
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
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    MacroServerOptions options;
    std::string extension;
    std::vector<ListedExtension> list = ReadExtensionList();
    if (!ParseOptions(options, extension, !list.empty())) {
        MessageBoxA(nullptr, kUsage, kTitle, MB_OK);
        return 2;
    }
    if (!extension.empty())
        list = {{"", extension}};
    ExtensionsFrame frame(kTitle, options.savedDocument);
    if (!frame.Open(list))
        return 1;
    if (ServesMacros(options) && !StartMacroServer(options))
        return 1;
    int result = frame.Run();
    StopMacroServer();
    return result;
}
