#pragma once
// The message boxes of the form tools, through the UI seam, owned by the
// active window.
#include <string>

namespace forms {

// OK box captioned with the application's title.
void ShowMessage(const std::string& text);
// Yes/No question captioned "Confirm"; true for Yes.
bool ConfirmYesNo(const std::string& text);
// Yes/No question captioned "Warning"; true for Yes.
bool WarningYesNo(const std::string& text);
// OK box captioned "Error".
void ShowError(const std::string& text);

}
