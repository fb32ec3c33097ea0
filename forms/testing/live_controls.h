#pragma once
// A form's live windows read back as a person sees them: a control's text,
// a radio group's items, where a control stands and how large the form's
// client area is, in pixels.
#include "forms/buttons.h"
#include "forms/form.h"

#include <string>
#include <vector>

namespace forms {

std::string LiveText(const TControl& control);
// The texts of the group's buttons, in order.
std::vector<std::string> LiveItems(const TRadioGroup& group);
// The control's main window, in the form's client coordinates.
RECT LiveBounds(const TControl& control);
SIZE ClientSize(const TForm& form);

}
