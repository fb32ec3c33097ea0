#pragma once
// Where the focus is when an application hands a menu command to its
// extensions: in its frame, as it is in the suite's applications, whose menu
// can be used only while they are active. A command can reach a stand-in
// while another window has the focus (Wine runs a menu opened by the keyboard
// without activating the window, and may take the activation away while a
// menu is open); the extensions make their dialogs with GetFocus() as owner,
// and a dialog without an owner drops behind the frame at the first click.
#include <windows.h>

// Puts the focus on the frame unless it is in the frame already.
void FocusFrameForCommand(HWND frame);
