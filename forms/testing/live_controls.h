#pragma once
// A form's live windows read back as a person sees them: a control's text,
// a radio group's items, where a control stands, and the form's caption,
// client area in pixels and border compared with its figure.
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

struct FormFigure
{
    const TForm* form;
    const char* caption;
    int clientWidth;
    int clientHeight;
    TBorderIcons icons;
};

// One line per difference, the border included: fixed, with only the
// figure's border icons. Empty when the form is as drawn.
std::vector<std::string> FormDepartures(const FormFigure& figure);

}
