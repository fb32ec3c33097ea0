#include "box_catcher.h"

#include "dialog_watch.h"

#include <memory>

namespace {
std::unique_ptr<DialogWatch> g_watch;
}

BoxCatcher::BoxCatcher()
{
    // A message box is a dialog with its text in static 0xFFFF; other dialogs
    // (a property sheet activated again) are left alone.
    g_watch = std::make_unique<DialogWatch>(nullptr, [this](HWND dialog) {
        HWND text = GetDlgItem(dialog, 0xFFFF);
        if (text == nullptr)
            return;
        m_boxes.push_back({WindowText(dialog), WindowText(text)});
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
}

BoxCatcher::~BoxCatcher()
{
    g_watch.reset();
}

std::vector<CaughtBox> BoxCatcher::boxes()
{
    return m_boxes;
}
