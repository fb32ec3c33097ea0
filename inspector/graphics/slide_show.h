#pragma once
// Files of the drawing program's slide shows: sections, not a record stream.
#include "inspector/docformat/decoder_types.h"

// Section directory entries kept per section; the lines show all of them.
constexpr int SLIDE_SHOW_ENTRY_LIMIT = 1000;

// The section walker, in file order from the reader's position. Embedded
// images are decoded only in verbose runs, which show every record, so the
// masks filter nothing. With single set it stops after the Outline section.
// Always 1.
WORD DumpSlideShow(DWORD mask1, DWORD mask2, BOOL single, DumpMode mode);
// One page-settings block of the setup section.
void DumpPageSettings();
