#pragma once
// Answers, with one button, each dialog shown on this thread while it lives
// other than the window itself: the font and print dialogs a command of the
// window opens, and the boxes those show.
#include <windows.h>

class DialogAnswer
{
public:
    DialogAnswer(HWND window, int button);
    ~DialogAnswer();
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

    int answered() const;
};
