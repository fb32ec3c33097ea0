#include "forms/open_dialog.h"

#include "forms/ui_services.h"

#include "framework/common_dialogs.h"

namespace forms {

bool TOpenDialog::Execute()
{
    return Ui().OpenFile(::GetActiveWindow(), *this);
}

bool TOpenDialog::RunWin32(HWND owner)
{
    DWORD flags = (PathMustExist ? OFN_PATHMUSTEXIST : 0) | (FileMustExist ? OFN_FILEMUSTEXIST : 0) |
                  (NoNetworkButton ? OFN_NONETWORKBUTTON : 0) | OFN_HIDEREADONLY;
    std::string filter = Filter.empty() ? std::string() : Filter + "|";
    CFileDialog dialog(flags, filter.c_str());
    dialog.m_ofn.hwndOwner = owner;
    dialog.m_ofn.lpstrTitle = Title.empty() ? nullptr : Title.c_str();
    dialog.m_ofn.lpstrDefExt = DefaultExt.empty() ? nullptr : DefaultExt.c_str();
    lstrcpynA(dialog.m_ofn.lpstrFile, FileName.c_str(), static_cast<int>(dialog.m_ofn.nMaxFile));
    if (dialog.DoModal() != IDOK)
        return false;
    FileName = static_cast<LPCSTR>(dialog.GetPathName());
    return true;
}

}
