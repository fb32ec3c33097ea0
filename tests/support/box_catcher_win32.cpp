#include "box_catcher.h"

#include "dialog_watch.h"

#include <memory>

namespace {
std::unique_ptr<DialogWatch> g_watch;
BoxCatcher* g_catcher = nullptr;
}

BoxCatcher::BoxCatcher() : BoxCatcher(BoxReading::OnActivation) {}

BoxCatcher::BoxCatcher(BoxReading reading, int answer) : m_answer(answer)
{
    // A message box is a dialog with its text in static 0xFFFF; other dialogs
    // (a property sheet activated again) are left alone.
    g_watch = std::make_unique<DialogWatch>(nullptr, [this, reading](HWND dialog) {
        if (GetDlgItem(dialog, 0xFFFF) == nullptr)
            return;
        if (reading == BoxReading::OnActivation) {
            Read(dialog);
            return;
        }
        m_pending.push_back(dialog);
        // A thread timer runs from the box's own loop, after its texts are in place.
        SetTimer(nullptr, 0, 0, ReadPending);
    });
    g_catcher = this;
}

BoxCatcher::~BoxCatcher()
{
    g_watch.reset();
    g_catcher = nullptr;
}

const std::vector<CaughtBox>& BoxCatcher::boxes()
{
    return m_boxes;
}

void BoxCatcher::Read(HWND box)
{
    m_boxes.push_back({WindowText(box), WindowText(GetDlgItem(box, 0xFFFF))});
    PostMessageA(box, WM_COMMAND, m_answer, 0);
}

void CALLBACK BoxCatcher::ReadPending(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    if (g_catcher == nullptr)
        return;
    std::vector<HWND> pending;
    pending.swap(g_catcher->m_pending);
    for (HWND box : pending)
        if (IsWindow(box))
            g_catcher->Read(box);
}
