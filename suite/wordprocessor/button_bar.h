#pragma once
// The word processor stand-in's button bar "Main Bar": a child window that
// takes PIDBBM_BTN_INSERT from the extensions at the button-bar-load token
// and shows one push button per dynamic command, its text the command's
// button text. A click reaches the bar's parent as WM_COMMAND of the
// command id.
#include <windows.h>

constexpr wchar_t kButtonBarName[] = L"Main Bar";
constexpr int kButtonBarHeight = 30;

HWND CreateButtonBar(HWND parent, WORD applicationAtom);
