#include "slide_show.h"

// The section walker is not written yet: a slide show shows no lines.
WORD DumpSlideShow(DWORD, DWORD, BOOL, DumpMode)
{
    return 1;
}
