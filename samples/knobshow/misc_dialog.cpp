// The name search list, the word processor's edit control, and the bitmap
// display with the file name entry that chooses its file.
#include "program.h"

#include "fruit_names.h"
#include "resource.h"
#include "shared_procs.h"

#include "suite/include/kdcontrols70.h"

#include <string>

namespace {

void DisplayChosenBitmap(HWND dialog)
{
    HWND entry = GetDlgItem(dialog, IDC_BITMAP_FILE);
    std::string path(GetWindowTextLengthA(entry) + 1, '\0');
    GetWindowTextA(entry, &path[0], int(path.size()));
    SendDlgItemMessageA(dialog, IDC_BITMAP, KBMP_LOADFILE, 0, reinterpret_cast<LPARAM>(path.c_str()));
}

void OpenMiscDialog(HWND dialog)
{
    for (const char* fruit : kFruits)
        SendDlgItemMessageA(dialog, IDC_NAME_SEARCH, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fruit));
    char folder[260] = "";
    GetWindowsDirectoryA(folder, sizeof folder);
    SendDlgItemMessageA(dialog, IDC_BITMAP_FILE, KFNE_SETFOLDER, 0, reinterpret_cast<LPARAM>(folder));
    SendDlgItemMessageA(dialog, IDC_BITMAP_FILE, KFNE_SETFILTER, 0, reinterpret_cast<LPARAM>("Bitmaps (*.bmp)"));
    std::string path = std::string(folder) + "\\Forest.bmp";
    SetDlgItemTextA(dialog, IDC_BITMAP_FILE, path.c_str());
    SendDlgItemMessageA(dialog, IDC_BITMAP, KBMP_LOADFILE, 0, reinterpret_cast<LPARAM>(path.c_str()));
}

}

extern "C" INT_PTR CALLBACK MiscDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        OpenMiscDialog(dialog);
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_DISPLAY_BITMAP)
            DisplayChosenBitmap(dialog);
        break;
    }
    return DefaultDialogMessage(dialog, message, wParam, lParam);
}
