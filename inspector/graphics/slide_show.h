#pragma once
// Files of the drawing program's slide shows: sections, not a record stream.
#include "inspector/docformat/decoder_types.h"

// The section walker; mask1 and mask2 go to the record loop of embedded
// images. With single set it stops after the Outline section. Always 1.
WORD DumpSlideShow(DWORD mask1, DWORD mask2, BOOL single, DumpMode mode);
