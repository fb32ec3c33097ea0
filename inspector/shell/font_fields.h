#pragma once
// The stored form of the list font's numeric fields: the thirteen numbers of
// the LOGFONT joined by commas, the byte fields as unsigned numbers.
#include "framework/afx_string.h"

CString FormatFontFields(const LOGFONTA& logFont);
// Fields the text lacks are set to 0; the face name is left alone.
void ParseFontFields(LPCSTR text, LOGFONTA* logFont);
