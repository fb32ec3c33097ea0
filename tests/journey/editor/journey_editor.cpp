// journey_editor <file>: the development environment a code inserter types
// into, as its own program: the windows of the Borland C++ editor (from the
// test support's stand-in editors) holding <file>, and a window "Borland C++
// stand-in" whose "&Save" button writes the file's text followed by every
// line typed into the editor. Closing that window ends the program.
#include "tests/support/fake_editors.h"

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {
const int kSaveId = 1;
FakeEditors* g_editors = nullptr;
HWND g_editor = nullptr;
std::string g_path;
std::string g_opened;

void Save()
{
    g_editors->sync();
    std::ofstream file(g_path, std::ios::binary);
    file << g_opened;
    for (const std::string& line : g_editors->lines(g_editor))
        file << line << "\n";
}

LRESULT CALLBACK SaveWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kSaveId)
            Save();
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
}

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    g_path = argv[1];
    std::ifstream opened(g_path, std::ios::binary);
    std::stringstream text;
    text << opened.rdbuf();
    g_opened = text.str();

    FakeEditors editors;
    g_editors = &editors;
    g_editor = editors.openBorlandCpp().editor;

    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = SaveWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "JourneyEditorSave";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowA("JourneyEditorSave", "Borland C++ stand-in", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE,
                                660, 20, 220, 80, nullptr, nullptr, windowClass.hInstance, nullptr);
    CreateWindowA("BUTTON", "&Save", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 24, window,
                  reinterpret_cast<HMENU>(kSaveId), windowClass.hInstance, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
