#pragma once
// Plays the suite's side of a recording: finds the recorder's control window
// and sends it WM_COPYDATA from another thread, as another program would,
// while this thread keeps processing its messages.
#include "suite/include/cmdins70.h"

#include <string>

HWND RecorderWindow();
LRESULT SendRecordedText(const std::wstring& text, bool withTerminator = true);
LRESULT SendRecorderState(DWORD state);
