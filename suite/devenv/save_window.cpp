#include "suite/devenv/save_window.h"

#include <commdlg.h>

namespace {
const char kClassName[] = "DevEnvStandinSave";
const int kStatusId = 2;

TypedDocument* g_document = nullptr;

void ShowStatus(HWND window, const std::string& text)
{
    SetDlgItemTextA(window, kStatusId, text.c_str());
}

std::string WhereItSaves()
{
    return g_document->path.empty() ? "Save asks for a file" : "Saves to " + g_document->path;
}

bool ChooseFile(HWND window)
{
    char path[MAX_PATH] = "";
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = window;
    dialog.lpstrFilter = "All files (*.*)\0*.*\0";
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    if (!GetSaveFileNameA(&dialog))
        return false;
    g_document->path = path;
    return true;
}

void Save(HWND window)
{
    if (g_document->path.empty() && !ChooseFile(window))
        return;
    if (SaveTypedDocument(*g_document))
        ShowStatus(window, "Saved to " + g_document->path);
    else
        ShowStatus(window, "Could not write " + g_document->path);
}

LRESULT CALLBACK SaveWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kSaveButtonId)
            Save(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
}

HWND CreateSaveWindow(HINSTANCE instance, const std::string& environmentTitle, TypedDocument& document)
{
    g_document = &document;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = SaveWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass);
    std::string caption = environmentTitle + " stand-in";
    HWND window = CreateWindowA(kClassName, caption.c_str(), WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                460, 20, 560, 90, nullptr, nullptr, instance, nullptr);
    CreateWindowA("BUTTON", "&Save", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 10, 10, 80, 24, window,
                  reinterpret_cast<HMENU>(kSaveButtonId), instance, nullptr);
    CreateWindowA("STATIC", WhereItSaves().c_str(), WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP, 100, 14, 440, 20,
                  window, reinterpret_cast<HMENU>(kStatusId), instance, nullptr);
    // Shown once whole, so that whoever finds it finds its button.
    ShowWindow(window, SW_SHOW);
    return window;
}
