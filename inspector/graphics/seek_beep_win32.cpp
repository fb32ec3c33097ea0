/*
 * Sounds the default Windows beep through MessageBeep when called.
 */
#include "seek_beep.h"

#include <windows.h>

void SeekFailedBeep()
{
    MessageBeep(MB_OK);
}
