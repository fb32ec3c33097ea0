#pragma once
// The seven fruits both the combo box and the name search list offer.
const char* const kFruits[] = {"Apples", "Bananas", "Oranges", "Grapes", "Peaches", "Pears", "Watermelons"};
