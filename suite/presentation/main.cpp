// vizmora_standin --extension <library>
// The presentation program's window "Vizmora stand-in" with the extension
// library loaded into it: the items the library adds at the menu-load token
// are on the window's menu bar. Ends when the window is closed.
#include "suite/exthost/application_frame.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {
const char kTitle[] = "Vizmora stand-in";

std::string ExtensionOption()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string extension;
    for (int i = 1; i + 1 < count; ++i)
        if (lstrcmpW(arguments[i], L"--extension") == 0) {
            char path[MAX_PATH * 2] = "";
            WideCharToMultiByte(CP_ACP, 0, arguments[i + 1], -1, path, sizeof path, nullptr, nullptr);
            extension = path;
        }
    LocalFree(arguments);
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
