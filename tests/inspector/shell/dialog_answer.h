#pragma once
// Answers, with one button, each dialog shown on this thread while it lives
// other than the window itself: the font and print dialogs a command of the
// window opens, and the boxes those show.
#include "tests/support/dialog_watch.h"

class DialogAnswer
{
public:
    DialogAnswer(HWND window, int button);

    int answered() const { return m_watch.seen(); }

private:
    DialogWatch m_watch;
};
