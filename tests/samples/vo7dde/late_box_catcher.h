#pragma once
// Records and answers the message boxes shown on this thread while it lives,
// reading each once its own loop runs: a system-modal box activates under
// Wine before its text is set, too early for the shared box catcher.
#include "tests/support/box_catcher.h"
#include "tests/support/dialog_watch.h"

#include <windows.h>

#include <vector>

class LateBoxCatcher
{
public:
    // answer: the button each box is closed with.
    explicit LateBoxCatcher(int answer = IDOK);
    ~LateBoxCatcher();
    LateBoxCatcher(const LateBoxCatcher&) = delete;
    LateBoxCatcher& operator=(const LateBoxCatcher&) = delete;

    const std::vector<CaughtBox>& boxes() const { return m_boxes; }

private:
    static void CALLBACK ReadPending(HWND, UINT, UINT_PTR timer, DWORD);

    int m_answer;
    DialogWatch m_watch;
    std::vector<HWND> m_pending;
    std::vector<CaughtBox> m_boxes;
};
