#include "type_line.h"

#include "compiler_choice.h"
#include "edit_window.h"
#include "suitelink/linkwindow/release_alt.h"

BOOL TypeLine(LPCSTR text)
{
    HWND edit = FindEditWindow(g_compiler);
    if (edit == nullptr)
        return FALSE;
    ReleaseAltKey();
    // Attached, this thread may move the foreground and the focus to the
    // environment's windows.
    DWORD self = GetCurrentThreadId();
    DWORD target = GetWindowThreadProcessId(g_frame, nullptr);
    BOOL attached = target != self && AttachThreadInput(self, target, TRUE);
    SetForegroundWindow(g_frame);
    SetFocus(g_frame);
    for (const char* c = text; *c != '\0'; ++c)
        SendMessageA(edit, WM_CHAR, static_cast<BYTE>(*c), 1);
    PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
    SendMessageA(edit, WM_KEYUP, VK_RETURN, 1);
    if (attached)
        AttachThreadInput(self, target, FALSE);
    return TRUE;
}
