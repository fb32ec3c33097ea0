// devenv_standin --env <name> [<file>]
// A development environment that the code inserters type into: the windows
// of one environment's editor (visualcpp, borland, delphi, visualbasic,
// tabulon, excel or ledgerine), which show the lines typed into them, and a
// window "<environment> stand-in" whose "&Save" button writes <file>'s text
// as it was at start followed by every line typed; without <file>, Save asks
// for one. Closing that window ends the program.
#include "suite/devenv/environments.h"
#include "suite/devenv/save_window.h"

#include "suite/arguments/program_arguments.h"

#include <windows.h>

#include <string>

namespace {
std::string Usage()
{
    std::string names;
    for (const DevEnvKind& kind : DevEnvKinds())
        names += (names.empty() ? "" : "|") + kind.name;
    return "Usage: devenv_standin --env " + names + " [<file>]";
}
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    std::vector<std::string> arguments = ProgramArguments();
    const DevEnvKind* kind = arguments.size() >= 2 && arguments[0] == "--env" ? FindDevEnvKind(arguments[1]) : nullptr;
    if (kind == nullptr || arguments.size() > 3) {
        MessageBoxA(nullptr, Usage().c_str(), "Development environment stand-in", MB_OK);
        return 2;
    }
    DevEnvWindows windows;
    TypedDocument document;
    document.windows = &windows;
    DevEnv environment = kind->open(windows);
    document.editor = environment.editor;
    // Below the command inserters, which open at the screen's top left.
    windows.run([&environment] {
        SetWindowPos(environment.top, HWND_TOP, 40, 150, 600, 400, SWP_NOACTIVATE);
    });
    if (arguments.size() == 3) {
        document.path = arguments[2];
        document.opened = ReadOpenedText(document.path);
    }
    HWND saveWindow = CreateSaveWindow(instance, kind->title, document);

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(saveWindow, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
