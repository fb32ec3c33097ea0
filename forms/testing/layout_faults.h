#pragma once
// What a person would see wrong in a form as it shows now: a control that
// reaches past the client area, two controls that overlap (a group box may
// hold others), and a caption or label whose text does not fit its control
// in the form's own font.
#include "forms/form.h"

#include <string>
#include <vector>

namespace forms {

// One line per fault, naming the controls; empty when the form is sound.
// Reads the form's live child windows that are showing.
std::vector<std::string> LayoutFaults(const TForm& form);

}
