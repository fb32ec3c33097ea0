// Registration of the shared window classes, one row per class.
#include "window_classes.h"

#include <kdcore70.h>

namespace {
struct SharedClass
{
    const char* name;
    WNDPROC procedure;
    UINT style;
    int windowBytes;
};

const SharedClass SHARED_CLASSES[] = {
    {KD_LINKWND_CLASS, LinkWindowProc, 0, sizeof(LONG_PTR)},
    {KD_STATUSBAR_CLASS, StatusBarProc, CS_HREDRAW | CS_VREDRAW, sizeof(LONG_PTR)},
};
}

bool RegisterSharedClasses(HINSTANCE library)
{
    for (const SharedClass& shared : SHARED_CLASSES) {
        WNDCLASSA windowClass = {};
        windowClass.style = shared.style | CS_GLOBALCLASS;
        windowClass.lpfnWndProc = shared.procedure;
        windowClass.cbWndExtra = shared.windowBytes;
        windowClass.hInstance = library;
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.lpszClassName = shared.name;
        if (!RegisterClassA(&windowClass)) {
            UnregisterSharedClasses(library);
            return false;
        }
    }
    return true;
}

void UnregisterSharedClasses(HINSTANCE library)
{
    for (const SharedClass& shared : SHARED_CLASSES)
        UnregisterClassA(shared.name, library);
}
