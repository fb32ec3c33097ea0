// The controls built on the system's edit: the file name entry, which keeps
// the folder and filter of its browser (F4 opens it), and the word
// processor's edit control.
#include "control_support.h"
#include "window_classes.h"

#include "suite/include/kdcontrols70.h"

#include <commdlg.h>

#include <string>

namespace {
struct FileEntry
{
    std::string folder;
    std::string filter;  // "Bitmaps (*.bmp)"
};

// "Name (*.ext)" as the browser's pairs of name and pattern.
std::string BrowserFilter(const std::string& filter)
{
    std::string name = filter.empty() ? "All Files (*.*)" : filter;
    size_t open = name.rfind('('), close = name.rfind(')');
    std::string pattern = open != std::string::npos && close != std::string::npos && close > open + 1
                              ? name.substr(open + 1, close - open - 1)
                              : "*.*";
    return name + '\0' + pattern + '\0' + '\0';
}

void Browse(HWND control, const FileEntry& entry)
{
    char path[MAX_PATH] = "";
    GetWindowTextA(control, path, sizeof path);
    std::string filter = BrowserFilter(entry.filter);
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetParent(control);
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof path;
    dialog.lpstrInitialDir = entry.folder.empty() ? nullptr : entry.folder.c_str();
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (GetOpenFileNameA(&dialog))
        SetWindowTextA(control, path);
}

std::string TextArgument(LPARAM lParam)
{
    return lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
}
}

LRESULT CALLBACK FileEntryProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    FileEntry* entry = ControlStateFor<FileEntry>(control, message);
    switch (message) {
    case KFNE_SETFOLDER:
        entry->folder = TextArgument(lParam);
        LogControlMessage(control, message, wParam, lParam, entry->folder.c_str());
        return TRUE;
    case KFNE_SETFILTER:
        entry->filter = TextArgument(lParam);
        LogControlMessage(control, message, wParam, lParam, entry->filter.c_str());
        return TRUE;
    case WM_KEYDOWN:
        if (wParam == VK_F4) {
            Browse(control, *entry);
            return 0;
        }
        break;
    }
    return CallWindowProcA(g_editBase, control, message, wParam, lParam);
}

LRESULT CALLBACK LxEditProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY)
        ForgetControl(control);
    else if (message >= WM_USER)
        LogControlMessage(control, message, wParam, lParam);
    return CallWindowProcA(g_editBase, control, message, wParam, lParam);
}
