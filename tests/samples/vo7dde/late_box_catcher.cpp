/*
 * Handles a message box in two steps: the watch callback queues it, and a thread timer later reads
 * its texts and posts the answer. A timer procedure gets no pointer to an object, so it finds the
 * catcher through g_catcher, which allows for one living catcher at a time.
 */
#include "late_box_catcher.h"

namespace {
LateBoxCatcher* g_catcher = nullptr;

std::string WholeText(HWND window)
{
    // The extra character is room for the terminating zero that GetWindowTextA writes; the resize
    // then drops it.
    std::string text(GetWindowTextLengthA(window) + 1, '\0');
    text.resize(GetWindowTextA(window, &text[0], static_cast<int>(text.size())));
    return text;
}
}

LateBoxCatcher::LateBoxCatcher(int answer)
    : m_answer(answer), m_watch(nullptr, [this](HWND dialog) {
          // 0xFFFF is the id of a message box's text control, so dialogs without one are left
          // alone.
          if (GetDlgItem(dialog, 0xFFFF) == nullptr)
              return;
          m_pending.push_back(dialog);
          // A thread timer runs from the box's own loop, after its texts are in place.
          SetTimer(nullptr, 0, 0, ReadPending);
      })
{
    g_catcher = this;
}

LateBoxCatcher::~LateBoxCatcher()
{
    g_catcher = nullptr;
}

void CALLBACK LateBoxCatcher::ReadPending(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (g_catcher == nullptr)
        return;
    std::vector<HWND> pending;
    // The whole queue is taken at once, so a second timer finds it empty and no box is answered
    // twice.
    pending.swap(g_catcher->m_pending);
    for (HWND box : pending) {
        if (!IsWindow(box))
            continue;
        g_catcher->m_boxes.push_back({WholeText(box), WholeText(GetDlgItem(box, 0xFFFF))});
        PostMessageA(box, WM_COMMAND, g_catcher->m_answer, 0);
    }
}
