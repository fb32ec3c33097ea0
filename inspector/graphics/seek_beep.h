#pragma once
// The reader's one sound: a failed or unsupported seek.
void SeekFailedBeep();
