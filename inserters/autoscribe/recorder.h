#pragma once
// The command inserter's "&Record" button: records commands through the
// command-inserter library and types them, translated, at Stop.
#include <cmdins70.h>

#include <string>

// One recorded command, allocated zero-filled.
struct RecordedCommand
{
    char text[1024];
    RecordedCommand* next;
};

extern RecordedCommand* pRecordHead;
extern RecordedCommand* pRecordTail;

// Button B of the command inserter.
int WINAPI OnRecordButton(DWORD, DWORD);

INT_PTR CALLBACK RecordDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Given to RecorderStart: appends one recorded command to the list.
void WINAPI RecorderTextCallback(LPCWSTR text);

// The recorded text as 8-bit text, each special character (high byte 0xFB,
// 0xFC or 0xFD) written as "~~<value>~~"; FALSE when the result is longer
// than a command may be.
bool EncodeRecordedText(LPCWSTR text, std::string* encoded);
