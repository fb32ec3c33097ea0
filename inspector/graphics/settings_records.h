#pragma once
// The editing settings stored with an image: form, rulers, grid, font and
// poster.
void DumpFormSettings();
void DumpRulerSettings();
void DumpGridSettings();
void DumpFontSettings();
void DumpPosterSettings();
