// vizmora_standin --extension <library>
// The presentation program's window "Vizmora stand-in" with the extension
// library loaded into it: the items the library adds at the menu-load token
// are on the window's menu bar. Ends when the window is closed.
#include "suite/arguments/program_arguments.h"
#include "suite/exthost/application_frame.h"

#include <windows.h>

#include <string>

namespace {
const char kTitle[] = "Vizmora stand-in";

std::string ExtensionOption()
{
    std::vector<std::string> arguments = ProgramArguments();
    std::string extension;
    for (size_t i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "--extension")
            extension = arguments[i + 1];
    return extension;
}
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    std::string extension = ExtensionOption();
    if (extension.empty()) {
        MessageBoxA(nullptr, "Usage: vizmora_standin --extension <library>", kTitle, MB_OK);
        return 2;
    }
    ExtensionHost host("Vizmora");
    ApplicationFrame frame{host};
    if (!OpenApplicationFrame(frame, kTitle, extension))
        return 1;
    return RunApplicationFrame(frame);
}
