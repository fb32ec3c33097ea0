#include "inserter_box.h"

#include "program.h"

void ShowInserterBox(LPCSTR text, LPCSTR caption)
{
    HWND owner = g_inserterWindow != nullptr && IsWindow(g_inserterWindow) ? g_inserterWindow : nullptr;
    if (owner != nullptr)
        SetForegroundWindow(owner);
    MessageBoxA(owner, text, caption, MB_OK);
}
