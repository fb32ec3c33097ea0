#pragma once
// The one seam between the forms and what blocks on the user: message boxes,
// modal forms, the folder browser and the open dialog. The default passes
// straight to Win32; in-process tests swap in scripted answers.
#include <windows.h>

#include <string>

namespace forms {

class TForm;
class TOpenDialog;

class UiServices
{
public:
    virtual ~UiServices() = default;
    // Returns the button id (IDOK, IDYES, IDNO...).
    virtual int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) = 0;
    // Returns the form's modal result.
    virtual int ShowModal(TForm& form) = 0;
    // False when cancelled; folder is set only on success.
    virtual bool BrowseForFolder(HWND owner, std::string& folder) = 0;
    // False when cancelled; the dialog's FileName is set only on success.
    virtual bool OpenFile(HWND owner, TOpenDialog& dialog) = 0;
};

class Win32UiServices : public UiServices
{
public:
    int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type) override;
    int ShowModal(TForm& form) override;
    bool BrowseForFolder(HWND owner, std::string& folder) override;
    bool OpenFile(HWND owner, TOpenDialog& dialog) override;
};

UiServices& Ui();
// services NULL: back to the Win32 pass-through.
void SetUiServices(UiServices* services);

}
