// window_ready <title> <class>[=<text>]...
// Waits until the top-level window of that title shows, holds a visible
// child of each class (with that text, when given) and has painted them: no
// part of the window or of those children still waits for WM_PAINT. Exits 0
// then, 1 after thirty seconds. The run command takes its screenshot after it.
#include <windows.h>

#include <string>
#include <vector>

namespace {
const DWORD kLongestWait = 30000;
const DWORD kStep = 50;

struct Wanted
{
    std::string className;
    std::string text;  // "" for any
    bool anyText;
};

std::string Text(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

struct Search
{
    const Wanted& wanted;
    HWND found;
};

BOOL CALLBACK FindChild(HWND child, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    char className[64] = "";
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, search->wanted.className.c_str()) == 0 && IsWindowVisible(child) &&
        (search->wanted.anyText || Text(child) == search->wanted.text)) {
        search->found = child;
        return FALSE;
    }
    return TRUE;
}

bool Painted(HWND window)
{
    return !GetUpdateRect(window, nullptr, FALSE);
}

bool Ready(const std::string& title, const std::vector<Wanted>& wanted)
{
    HWND window = FindWindowA(nullptr, title.c_str());
    if (!window || !IsWindowVisible(window) || !Painted(window))
        return false;
    for (const Wanted& child : wanted) {
        Search search{child, nullptr};
        EnumChildWindows(window, FindChild, reinterpret_cast<LPARAM>(&search));
        if (!search.found || !Painted(search.found))
            return false;
    }
    // Two round trips through the window's queue: what it painted has left
    // its thread for the display.
    DWORD_PTR answer = 0;
    for (int trip = 0; trip < 2; ++trip)
        if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kLongestWait, &answer))
            return false;
    return true;
}
}

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    std::vector<Wanted> wanted;
    for (int i = 2; i < argc; ++i) {
        std::string argument = argv[i];
        size_t equals = argument.find('=');
        wanted.push_back({argument.substr(0, equals), equals == std::string::npos ? "" : argument.substr(equals + 1),
                          equals == std::string::npos});
    }
    for (DWORD waited = 0; waited < kLongestWait; waited += kStep) {
        if (Ready(argv[1], wanted))
            return 0;
        Sleep(kStep);
    }
    return 1;
}
