#include "seek_beep.h"

// The native build has no speaker to sound.
void SeekFailedBeep() {}
