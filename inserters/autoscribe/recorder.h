#pragma once
// The command inserter's "&Record" button: records commands through the
// command-inserter library and types them, translated, at Stop.
#include "inserters/autoscribe/recorded_text.h"

#include "suite/include/cmdins70.h"

// One recorded command, allocated zero-filled.
struct RecordedCommand
{
    char text[kRecordedTextLimit + 1];
    RecordedCommand* next;
};

extern RecordedCommand* pRecordHead;
extern RecordedCommand* pRecordTail;

// Button B of the command inserter.
int WINAPI OnRecordButton(DWORD, DWORD);

INT_PTR CALLBACK RecordDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Given to RecorderStart: appends one recorded command to the list.
void WINAPI RecorderTextCallback(LPCWSTR text);
