#pragma once
// Records and dismisses the message boxes shown on this thread while it
// lives. Unlike BoxCatcher it leaves other dialogs alone: the inspector's
// sheet is a dialog too, and is activated again when a box closes.
#include "tests/support/box_catcher.h"

class MessageBoxes
{
public:
    MessageBoxes();
    ~MessageBoxes();
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    std::vector<CaughtBox> boxes() const { return m_boxes; }

private:
    std::vector<CaughtBox> m_boxes;
};
