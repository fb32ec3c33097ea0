#pragma once
// The recorder object of CMDINS70: its table of operations, its state and the
// hidden control window through which a test plays the suite's part.
#include "suite/include/cmdins70.h"

// Registers and unregisters the control window's class for the library.
void RegisterRecorderClass(HINSTANCE module);
void UnregisterRecorderClass(HINSTANCE module);

CMDINSRECORDER* CreateRecorderObject();
// Nothing for a pointer this library did not make or has freed already.
void ReleaseRecorderObject(CMDINSRECORDER* object);
int LiveRecorderCount();
