#pragma once
// The file-open dialog's settings and result; Execute runs it through the
// UI seam.
#include <windows.h>

#include <string>

namespace forms {

class TOpenDialog
{
public:
    std::string Title;
    // On entry the initial name (such as "*.dll"); on success the chosen path.
    std::string FileName;
    // "text|pattern|text|pattern" pairs.
    std::string Filter;
    std::string DefaultExt;
    bool PathMustExist = false;
    bool FileMustExist = false;
    bool NoNetworkButton = false;

    // True when a file was chosen.
    bool Execute();
    // The Win32 dialog itself, for the pass-through seam.
    bool RunWin32(HWND owner);
};

}
