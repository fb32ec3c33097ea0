#include "suite/exthost/command_focus.h"

void FocusFrameForCommand(HWND frame)
{
    HWND focus = GetFocus();
    if (!focus || GetAncestor(focus, GA_ROOT) != frame)
        SetFocus(frame);
}
