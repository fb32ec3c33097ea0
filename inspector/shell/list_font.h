#pragma once
// The sheet's list font on a page's owner-drawn dump lists: the font, and a
// line height measured from it (tmHeight + tmExternalLeading).
#include "framework/controls.h"
#include "framework/gdi.h"

#include <initializer_list>

void SetDumpListFont(CFont& font, std::initializer_list<CListBox*> lists);
