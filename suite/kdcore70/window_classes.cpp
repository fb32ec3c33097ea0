// Registration of the shared window classes, one row per class.
#include "window_classes.h"

#include "suite/include/kdcontrols70.h"
#include "suite/include/kdcore70.h"

WNDPROC g_editBase;
WNDPROC g_comboBase;
WNDPROC g_listBase;

namespace {
struct SharedClass
{
    const char* name;
    WNDPROC procedure;
    UINT style;
    int windowBytes;
    // A control built on a system class keeps that class's style, cursor and
    // window data, and hands it what it does not handle itself.
    const char* baseClass = nullptr;
    WNDPROC* baseProcedure = nullptr;
};

const SharedClass SHARED_CLASSES[] = {
    {KD_LINKWND_CLASS, LinkWindowProc, 0, sizeof(LONG_PTR)},
    {KD_STATUSBAR_CLASS, StatusBarProc, CS_HREDRAW | CS_VREDRAW, 0},
    {KD_RECESSEDBOX_CLASS, RecessedBoxProc, CS_HREDRAW | CS_VREDRAW, 0},
    {KD_SHADOWBOX_CLASS, ShadowBoxProc, CS_HREDRAW | CS_VREDRAW, 0},
    {KD_SQUASHFILE_CLASS, SquashFileProc, CS_HREDRAW | CS_VREDRAW, 0},
    {KD_FILEENTRY_CLASS, FileEntryProc, 0, 0, "EDIT", &g_editBase},
    {KD_DATE_CLASS, DateProc, CS_HREDRAW | CS_VREDRAW, 0},
    {KD_POPDOWN_CLASS, PopdownButtonProc, CS_HREDRAW | CS_VREDRAW, 0},
    {KD_POPUPBUTTON_CLASS, PopupButtonBesideProc, CS_HREDRAW | CS_VREDRAW, 0},
    {KD_COUNTER_CLASS, CounterProc, CS_HREDRAW | CS_VREDRAW, 0},
    {KD_PROGRESS_CLASS, ProgressProc, CS_HREDRAW | CS_VREDRAW, 0},
    {KD_COLORWHEEL_CLASS, ColourWheelProc, CS_HREDRAW | CS_VREDRAW, 0},
    {KD_POPDOWNCOMBO_CLASS, PopdownComboProc, 0, 2 * sizeof(LONG)},
    {KD_COMBO_CLASS, ComboProc, 0, 0, "COMBOBOX", &g_comboBase},
    {KD_NAMESEARCH_CLASS, NameSearchProc, 0, 0, "LISTBOX", &g_listBase},
    {KD_LXEDIT_CLASS, LxEditProc, 0, 0, "EDIT", &g_editBase},
    {KD_BITMAP_CLASS, BitmapDisplayProc, CS_HREDRAW | CS_VREDRAW, 0},
};

bool Register(const SharedClass& shared, HINSTANCE library)
{
    WNDCLASSA windowClass = {};
    if (shared.baseClass) {
        if (!GetClassInfoA(nullptr, shared.baseClass, &windowClass))
            return false;
        *shared.baseProcedure = windowClass.lpfnWndProc;
    } else {
        windowClass.style = shared.style;
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    }
    windowClass.style |= CS_GLOBALCLASS;
    windowClass.lpfnWndProc = shared.procedure;
    windowClass.cbWndExtra += shared.windowBytes;
    windowClass.hInstance = library;
    windowClass.lpszClassName = shared.name;
    return RegisterClassA(&windowClass) != 0;
}
}

bool RegisterSharedClasses(HINSTANCE library)
{
    for (const SharedClass& shared : SHARED_CLASSES) {
        if (!Register(shared, library)) {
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
