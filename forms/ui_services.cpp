#include "forms/ui_services.h"

#include "forms/form.h"
#include "forms/open_dialog.h"

#include <shlobj.h>

namespace forms {

namespace {
Win32UiServices g_win32;
UiServices* g_services = &g_win32;
}

UiServices& Ui()
{
    return *g_services;
}

void SetUiServices(UiServices* services)
{
    g_services = services != nullptr ? services : &g_win32;
}

int Win32UiServices::MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type)
{
    return ::MessageBoxA(owner, text.c_str(), caption.c_str(), type);
}

int Win32UiServices::ShowModal(TForm& form)
{
    return form.RunModal();
}

bool Win32UiServices::BrowseForFolder(HWND owner, std::string& folder)
{
    // The shell's browser needs COM on this thread.
    HRESULT com = ::CoInitialize(nullptr);
    BROWSEINFOA info = {};
    info.hwndOwner = owner;
    char displayName[MAX_PATH] = "";
    info.pszDisplayName = displayName;
    LPITEMIDLIST chosen = ::SHBrowseForFolderA(&info);
    char path[MAX_PATH] = "";
    bool found = chosen != nullptr && ::SHGetPathFromIDListA(chosen, path) != FALSE;
    ::CoTaskMemFree(chosen);
    if (SUCCEEDED(com))
        ::CoUninitialize();
    if (found)
        folder = path;
    return found;
}

bool Win32UiServices::OpenFile(HWND owner, TOpenDialog& dialog)
{
    return dialog.RunWin32(owner);
}

}
