#include "forms/message_dialogs.h"

#include "forms/application.h"
#include "forms/ui_services.h"

namespace forms {

namespace {
int Box(const std::string& text, const std::string& caption, UINT type)
{
    return Ui().MessageBox(::GetActiveWindow(), text, caption, type);
}
}

void ShowMessage(const std::string& text)
{
    Box(text, Application().Title(), MB_OK);
}

bool ConfirmYesNo(const std::string& text)
{
    return Box(text, "Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool WarningYesNo(const std::string& text)
{
    return Box(text, "Warning", MB_YESNO | MB_ICONWARNING) == IDYES;
}

void ShowError(const std::string& text)
{
    Box(text, "Error", MB_OK | MB_ICONERROR);
}

}
